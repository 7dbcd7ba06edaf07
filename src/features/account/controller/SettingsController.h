#pragma once

#include "base/platform/AppScope.h"
#include "base/util/CallScope.h"

#include <QObject>

#include <functional>

struct ColorStyleVO;
struct SettingsVO;
struct UserSettingsVO;

/// The one place where the logged-in user's own settings change: those that the server keeps, and those that stay on
/// the device. Without a user nothing here does anything. Handlers are not called once their `context` has died.
class SettingsController : public QObject, public Singleton<SettingsController>
{
    Q_OBJECT

public:
    // On the server

    void changeUserName(const QString &name, const QObject *context, const std::function<void()> &onSaved,
                        const std::function<void()> &onFailed = {});
    /// Only a coach has an address to change.
    void changeUserEmail(const QString &email, const QObject *context, const std::function<void()> &onSaved,
                         const std::function<void()> &onFailed = {});
    /// The interface switches when the string table arrives, whether or not the server has taken the language.
    void changeUserLanguage(const QString &langCode, bool force = false, const QObject *context = nullptr,
                            std::function<void()> onStringsLoaded = {}, std::function<void()> onStringsFailed = {});
    void changeUserTimezone(int zoneId, bool send = true);

    /// Takes over the server's settings after login, and loads those of the device.
    void applyUserSettingsLocal(const SettingsVO &settings);

    // On the device. These three wait for `applyUserSettingsLocal`, and do nothing until then.

    void changeColorScheme(const ColorStyleVO &scheme);
    void setCustomUserIcon(const QByteArray &png);
    void setDefaultUserIcon();

    /// Turns the record's icon into the user's picture. Without a readable one the picture stays as it is.
    void setUserImage(const UserSettingsVO &record);

signals:
    /// The user's device settings have been read; the trainings list takes its filter from them.
    void deviceSettingsLoaded(const UserSettingsVO &record);

private:
    friend class AppScope;
    SettingsController();

    void applyColorScheme(const ColorStyleVO &scheme);

    CallScope m_schemeChange;
};
