#pragma once

#include "features/account/view/settings/SettingsRow.h"

/// The row in which a new password is typed twice. Both fields show a placeholder until they are touched.
class PasswordRow : public SettingsRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString confirmation READ confirmation NOTIFY changed)
    Q_PROPERTY(int passwordStrength READ passwordStrength NOTIFY changed)

public:
    using SettingsRow::SettingsRow;

    QString confirmation() const { return m_confirmation; }
    int passwordStrength() const;

    void fill(bool editable);
    Q_INVOKABLE void editConfirmation(const QString &text);
    bool canSave() const override;
    void save() override;

private:
    bool hasPassword() const;
    void onSaved(const QString &password);

    QString m_confirmation;
};
