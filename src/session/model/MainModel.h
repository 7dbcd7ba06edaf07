#pragma once

#include "base/platform/AppScope.h"
#include "base/reflections/EnumVO.h"
#include "base/storage/CredentialsVO.h"
#include "session/vo/BaseUserVO.h"
#include "session/vo/CalendarSessionVO.h"
#include "session/vo/LanguageVO.h"
#include "session/vo/ProductListVO.h"
#include "session/vo/TimeZoneVO.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

/// The state of the whole run: who is logged in, the string table, which view shows, and how the network is doing.
/// Controllers and commands write it; screens read it and follow its signals.
class MainModel : public QObject, public Singleton<MainModel>
{
    Q_OBJECT

public:
    // The login

    /// Null while nobody is logged in.
    std::shared_ptr<BaseUserVO> user() const { return m_user; }
    /// Ends every command that was started for the previous user.
    void setUser(std::shared_ptr<BaseUserVO> user);

    /// Those of the current or the last login.
    const CredentialsVO &credentials() const { return m_credentials; }
    void setCredentials(const CredentialsVO &credentials) { m_credentials = credentials; }

    /// The test server chosen on the login screen, kept on the device; null for none.
    QString noltServer() const;
    void setNoltServer(const QString &name);

    const EnumVO &lastProductType() const { return m_lastProductType; }
    void setLastProductType(const EnumVO &product);

    ProductListVO *productsList() { return &m_productsList; }
    /// Where its start time is set, the wizard for a new ID takes it as the default birth date.
    CalendarSessionVO &calendarUniqueMark() { return m_calendarUniqueMark; }

    // Texts

    /// The text of `key` in the current language, else the key itself. Until a table is set, a few built-in English
    /// texts answer.
    QString getLocalizedString(const QString &key) const;
    static QString localized(const QString &key) { return instance()->getLocalizedString(key); }
    /// The same for a key that need not have a text.
    std::optional<QString> findLocalizedString(const QString &key) const;
    /// Takes the table as the server names its texts, with their prefix.
    void setStringResources(const QHash<QString, QString> &table);

    /// In the server's order.
    const QList<LanguageVO> &langs() const { return m_langs; }
    void setLangs(const QList<LanguageVO> &languages);
    /// A nameless default language for a code that is not on offer.
    LanguageVO getLanguageByCode(const QString &code) const;

    /// By offset; empty until a string table is set.
    const QMap<int, TimeZoneVO> &timeZones() const { return m_timeZones; }
    /// From west to east.
    QList<TimeZoneVO> timeZonesCollection() const { return m_timeZones.values(); }
    /// "M" and "F", with their texts in the current language.
    QList<EnumVO> GENDERS() const;

    // Views

    /// The login screen shows its form, and a training module launched now returns to it.
    bool showLoginPanel() const { return m_showLoginPanel; }
    void setShowLoginPanel(bool show);

    bool navigationPanelVisible() const { return m_navigationPanelVisible; }
    void setNavigationPanelVisible(bool visible);

    const QString &currentView() const { return m_currentView; }
    void setCurrentView(const QString &name);

    /// Bottom first.
    const QStringList &viewStack() const { return m_viewStack; }
    void setViewStack(const QStringList &names);

    // Requests

    bool isNetworkConnectionAvailable() const { return m_isNetworkConnectionAvailable; }
    void setNetworkConnectionAvailable(bool available);

    int numCurExecutingCommands() const { return m_numCurExecutingCommands; }
    void setNumCurExecutingCommands(int count);

    /// The failures that wait to be shown.
    const QStringList &commandFailMessages() const { return m_commandFailMessages; }
    void setCommandFailMessages(const QStringList &lines);

signals:
    void userChanged();
    void noltServerChanged();
    void lastProductTypeChanged();
    void stringResourcesChange();
    void langsChanged();
    void timeZonesChange();
    void showLoginPanelChanged();
    void navigationPanelVisibleChanged();
    void viewChanged(const QString &name);
    void viewStackChanged();
    void networkStatusChanged(bool isConnectionAvailable);
    void numCurExecutingCommandsChanged();
    void commandFailMessagesChanged();

    /// A key was looked up for which the loaded string table has no text.
    void stringMissing(const QString &key) const;

    /// Emitted by the navigation controller, shortly after it has gone home.
    void goToHome();
    /// Emitted by the wizard for a new ID, whose pages then reset themselves.
    void productSelectionChanged();

private:
    friend class AppScope;
    MainModel();

    void rebuildTimeZones();

    std::shared_ptr<BaseUserVO> m_user;
    CredentialsVO m_credentials;
    EnumVO m_lastProductType;
    ProductListVO m_productsList;
    CalendarSessionVO m_calendarUniqueMark;

    std::optional<QHash<QString, QString>> m_stringResources;
    QList<LanguageVO> m_langs;
    QMap<int, TimeZoneVO> m_timeZones;

    bool m_showLoginPanel = true;
    bool m_navigationPanelVisible = false;
    QString m_currentView;
    QStringList m_viewStack;

    bool m_isNetworkConnectionAvailable = true;
    int m_numCurExecutingCommands = 0;
    QStringList m_commandFailMessages;
};
