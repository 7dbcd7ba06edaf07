/*
 * Holds the session's shared state and announces changes to it. Most setters store the new value
 * first and emit their signal only if it differs from the old one, so receivers read the new state
 * and repeated calls stay silent. Texts come from a built-in table until a string table is set,
 * and from that table alone afterwards. Setting a table also rebuilds the time zones, since their
 * names are looked up in it.
 */
#include "session/model/MainModel.h"

#include "base/consts/AppConsts.h"
#include "base/storage/StorageManager.h"
#include "base/util/CollectionUtils.h"
#include "session/model/ProductType.h"

#include <utility>

namespace {

constexpr int FIRST_TIME_ZONE = -12;
constexpr int LAST_TIME_ZONE = 13;

/// The texts of the login screen, and of the messages that can appear before a string table has arrived.
const QHash<QString, QString> &localStringsStorage()
{
    static const QHash<QString, QString> texts{
        {"USERNAME", "USERNAME"},
        {"PASSWORD", "PASSWORD"},
        {"FORGOT", "FORGOT?"},
        {"LOGIN", "LOG IN"},
        {"SEEHOWITWORKS", "TRY OUT ALDOVA"},
        {"ForgotPassword", "Forgot Password"},
        {"ForgotPasswordPopUpText",
         "To reset your password, please enter your username and click the Reset Credentials button. "
         "If you cannot remember your username, please contact Aldova Support."},
        {"ResetCredentials", "Reset Credentials"},
        {"Back", "Back"},
        {"EMail", "EMAIL"},
        {"ChoosePavletOrTrainingHeading", "WHAT DO YOU WANT TO DO?"},
        {"ViewMyData", "View My Data"},
        {"GoToTrainings", "Go to my training"},
        {"Logout", "LOG OUT"},
        {"lostConnection", "Device lost internet connection"},
        {"NoInternetConnection", "No Internet Connection"},
        {"minVersionAlertBody", "This version is deprecated, please upgrade to the latest version."},
    };
    return texts;
}

/// Stores `value` and tells whether that was a change.
template <typename T>
bool assign(T &field, const T &value)
{
    // std::exchange stores the new value and returns the old one, so a single expression both
    // writes and compares.
    return std::exchange(field, value) != value;
}

} // namespace

MainModel::MainModel()
    : m_lastProductType(ProductType::ADMIN_PANEL)
{
}

void MainModel::setUser(std::shared_ptr<BaseUserVO> user)
{
    // The previous user stays alive until everyone has heard of the change.
    const auto previous = std::exchange(m_user, std::move(user));
    // Compares pointers: another object with equal contents is a change, while editing the current
    // user in place and setting it again is not.
    if (previous != m_user)
        emit userChanged();
}

QString MainModel::noltServer() const
{
    // Read from storage at each call; the model keeps no copy that could go stale.
    return StorageManager::instance()->getNoltServer();
}

void MainModel::setNoltServer(const QString &name)
{
    if (name == noltServer())
        return;
    StorageManager::instance()->setNoltServer(name);
    emit noltServerChanged();
}

void MainModel::setLastProductType(const EnumVO &product)
{
    if (assign(m_lastProductType, product))
        emit lastProductTypeChanged();
}

QString MainModel::getLocalizedString(const QString &key) const
{
    if (const auto text = findLocalizedString(key))
        return *text;
    // Before a table has arrived a missing text is expected, so it is not reported. The caller
    // gets the key itself in either case and always has something to show.
    if (m_stringResources)
        emit stringMissing(key);
    return key;
}

std::optional<QString> MainModel::findLocalizedString(const QString &key) const
{
    // The table's keys carry a prefix, the built-in ones do not. "LOGIN" gives "LOG IN" before a
    // table is set; afterwards the prefixed key is looked up, and the built-in text is no
    // fallback. An empty text counts as missing.
    const QString text = m_stringResources ? m_stringResources->value(AppConsts::STRING_RESOURCE_PREFIX + key)
                                           : localStringsStorage().value(key);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

void MainModel::setStringResources(const QHash<QString, QString> &table)
{
    // With no table set yet this is false even for an empty one, so the first table always goes
    // through.
    if (m_stringResources == table)
        return;
    m_stringResources = table;
    emit stringResourcesChange();
    // Runs after the table is stored, because the names are read from it. Receivers of
    // stringResourcesChange still see the old zones and must wait for timeZonesChange.
    rebuildTimeZones();
}

void MainModel::rebuildTimeZones()
{
    // Both ends are included, which gives 26 zones with keys from "TimeZone-12" to "TimeZone13". A
    // later rebuild replaces the entry of each offset.
    for (int offset = FIRST_TIME_ZONE; offset <= LAST_TIME_ZONE; ++offset)
        m_timeZones.insert(offset, TimeZoneVO(offset, getLocalizedString("TimeZone" + QString::number(offset))));
    emit timeZonesChange();
}

void MainModel::setLangs(const QList<LanguageVO> &languages)
{
    m_langs = languages;
    // Emitted without a comparison, so setting an equal list is announced too.
    emit langsChanged();
}

LanguageVO MainModel::getLanguageByCode(const QString &code) const
{
    const LanguageVO *language = CollectionUtils::getItemByProperty(m_langs, &LanguageVO::langCode, code);
    // For an unknown code the result is built from the default code and not looked up in the list.
    // Callers therefore get a language even while the list is empty, but its code may differ from
    // the one they asked for.
    return language ? *language : LanguageVO(AppConsts::DEFAULT_LANGUAGE_CODE);
}

QList<EnumVO> MainModel::GENDERS() const
{
    // Built anew at each call, so the labels follow the current string table while the codes stay
    // fixed.
    return {{"M", getLocalizedString("maleGender")}, {"F", getLocalizedString("femaleGender")}};
}

void MainModel::setShowLoginPanel(bool show)
{
    if (assign(m_showLoginPanel, show))
        emit showLoginPanelChanged();
}

void MainModel::setNavigationPanelVisible(bool visible)
{
    if (assign(m_navigationPanelVisible, visible))
        emit navigationPanelVisibleChanged();
}

void MainModel::setCurrentView(const QString &name)
{
    if (assign(m_currentView, name))
        emit viewChanged(name);
}

void MainModel::setViewStack(const QStringList &names)
{
    // The order counts: the same names in another order are a change.
    if (assign(m_viewStack, names))
        emit viewStackChanged();
}

void MainModel::setNetworkConnectionAvailable(bool available)
{
    // NetworkController may call this with the value already held, for example on repeated results
    // in its questionnaire mode; the comparison keeps those silent.
    if (assign(m_isNetworkConnectionAvailable, available))
        emit networkStatusChanged(available);
}

void MainModel::setNumCurExecutingCommands(int count)
{
    // Takes the new total, not a difference, so the caller has to do the counting.
    if (assign(m_numCurExecutingCommands, count))
        emit numCurExecutingCommandsChanged();
}

void MainModel::setCommandFailMessages(const QStringList &lines)
{
    if (assign(m_commandFailMessages, lines))
        emit commandFailMessagesChanged();
}
