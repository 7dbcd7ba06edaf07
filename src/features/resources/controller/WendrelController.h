#pragma once

#include "base/platform/AppScope.h"
#include "base/util/CallScope.h"
#include "features/questionnaire/controller/IQuizController.h"
#include "features/resources/model/WendrelModel.h"

#include <QRectF>

#include <functional>

/// Turns what a user does in the resource centre into its requests, and their replies into changes of the model.
/// The screen, its tiles and the dialogs of videos, quizzes and modules all act through it.
class WendrelController : public QObject, public Singleton<WendrelController>, public IQuizController
{
    Q_OBJECT

public:
    /// Replaces the tracks.
    void getWendrelData();
    /// What a tap on a resource that is not locked opens, by the resource's kind.
    void onItemClick(const std::shared_ptr<BaseResourceVO> &resource);
    /// A detail state of `ViewConstants` opens the resource's video, quiz or module.
    void setDetailsState(const QString &state, const std::shared_ptr<BaseResourceVO> &resource);
    void setMainState() override;

    /// Has the server say where the video starts, then opens the video dialog with it.
    void videoStart(int resourceId, const std::shared_ptr<VideoResourceVO> &video);
    /// Tells the server how far the video has been played.
    void videoProgress(int resourceId, double seconds);
    /// Opens the quiz of a video's cue point, within `room` of the application when that is given (see
    /// `QuizesPopup::Quiz`). `onClosed` runs when the quiz closes, `onFailed` when it cannot open.
    void setSelectedQuiz(int resourceId, const CuePointVO &cuePoint, const QObject *context,
                         std::function<void()> onClosed, std::function<void()> onFailed = {}, QRectF room = {});
    void setSelectedQuestionnaire(const QuestionList &questions, int resourceId);
    void moduleStart(int resourceId, const std::shared_ptr<ModuleResourceVO> &module);
    /// Has the server e-mail the material to recipients whom the user names.
    void downloadResource(const std::shared_ptr<DownloadResourceVO> &resource);
    /// Counts the resource as done and starts the training module with its login.
    void loadTrainingApp(const std::shared_ptr<TrainingResourceVO> &resource);
    /// Clears the user's progress on the server and loads the tracks again.
    void devReset();
    /// Lives until the user logs out: for work that may outlast the dialog that starts it.
    QObject *sessionContext() { return m_session.context(); }
    /// The resource centre has been left: a video, quiz or module that is still being opened stays shut.
    void leaveScreen() { m_screen.reset(); }

    void optionsQuestionAnswer(int questionId, const QList<int> &answerIndexes, Handlers<Value> handlers) override;
    void freeTextQuestionAnswer(int questionId, const QString &answer, Handlers<Value> handlers) override;
    /// Every resource takes its status from the reply, so one completion may unlock any other.
    void resourceDone(int resourceId, bool backToMainState = true) override;

private:
    friend class AppScope;
    WendrelController();

    void quizStart(int resourceId, const CuePointVO &cuePoint, const QObject *context, std::function<void()> onClosed,
                   std::function<void()> onFailed, QRectF room);
    void questionnaireStart(int resourceId, const QuestionList &questions);
    void openQuiz(QuestionnaireVO quiz);
    void applyStatuses(const Record &statuses, const Value &wendrelOnly);
    void reset();

    WendrelModel *m_model;
    /// Dies at logout, so that no late reply reaches the next user.
    CallScope m_session;
    /// Dies when the resource centre is left, so that nothing it was opening opens over another screen.
    CallScope m_screen;
};
