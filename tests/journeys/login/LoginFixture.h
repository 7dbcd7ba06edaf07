#pragma once

#include "base/platform/Timer.h"
#include "session/business/Command.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "support/AppFixture.h"
#include "ui/navigation/AppViews.h"

/// The app on its login screen. These journeys end where the training module begins, so a launch is only noted, and
/// ends at once.
class LoginFixture : public AppFixture
{
protected:
    void launch()
    {
        AppFixture::launch();
        Commands::add<NotedLaunch>(CommandEvent::LAUNCH_TRAINING_APPLICATION, &launches);
    }

    /// Signs in for the first time on this device, up to what follows the remember-password question.
    void enter(const QString &account)
    {
        submitLogin(account);
        tap("noButton");
    }

    QString errorLine() const { return isShown("errorLabel") ? text("errorLabel") : QString(); }
    bool showsMessage(const QString &key) const
    {
        return isShown("messageLabel") && text("messageLabel") == localized(key);
    }

    /// Nobody is signed in, and anybody could.
    bool isAtTheForm() const { return !MainModel::instance()->user() && isReachable("loginButton"); }

    QList<TrainingApplicationVO> launches;

private:
    class NotedLaunch : public Command<TrainingApplicationVO, NoData>
    {
    public:
        explicit NotedLaunch(QList<TrainingApplicationVO> *launches)
            : m_launches(launches)
        {
        }

    private:
        void execute() override
        {
            m_launches->append(data());
            Timer::singleShot({}, this, [this] { onSuccess(); });
        }

        QList<TrainingApplicationVO> *m_launches;
    };
};
