#pragma once

#include "features/account/controller/SettingsController.h"
#include "features/account/view/settings/SettingsRow.h"
#include "session/vo/BaseUserVO.h"

/// The row of the user's name or e-mail address. The user's record takes a new value as it is sent, and goes back to
/// the server's if the save fails.
class UserTextRow : public SettingsRow
{
    Q_OBJECT

public:
    struct Setting
    {
        QString BaseUserVO::*field;
        bool (*isValid)(const QString &text);
        void (SettingsController::*change)(const QString &, const QObject *, const std::function<void()> &,
                                           const std::function<void()> &);
    };

    UserTextRow(Setting setting, QObject *parent);

    void fill(bool editable);
    bool canSave() const override;
    void save() override;

private:
    QString storedValue() const;
    void onAnswer(const QString &sent, bool confirmed);

    Setting m_setting;
    QString m_confirmed; ///< What the server has, while saves are on their way.
    int m_pendingSaves = 0;
};
