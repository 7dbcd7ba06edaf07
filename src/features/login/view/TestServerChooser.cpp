/*
 * Fetches the server names on demand, fills the combo box with them and stores the label when the
 * box closes. The default entry is stored as an empty name, so reading and writing both translate
 * between the two.
 */
#include "features/login/view/TestServerChooser.h"

#include "features/login/business/LoginEvents.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"

namespace {

constexpr std::chrono::milliseconds QUICK_TAP_GAP{1000};
/// The first tap of a run follows a pause, and so does not count.
constexpr int QUICK_TAPS_TO_OPEN = 4;

} // namespace

TestServerChooser::TestServerChooser(QObject *parent)
    : QObject(parent)
{
    connect(&m_combo, &MobileComboBox::close, this, &TestServerChooser::storeChoice);
}

void TestServerChooser::onLogoTap()
{
    const Clock::Duration now = Clock::instance()->elapsed();
    // Taps at 0, 300, 600, 900 and 1200 ms after a pause count 0, 1, 2, 3 and 4, so the fifth
    // opens the list. A gap of 1000 ms or more starts again at 0.
    m_quickTaps = now - std::exchange(m_lastTap, now) < QUICK_TAP_GAP ? m_quickTaps + 1 : 0;
    if (m_quickTaps == QUICK_TAPS_TO_OPEN)
        showServers();
}

void TestServerChooser::showServers()
{
    Commands::runEvent(
        CommandEvent::GET_NOLT_SERVERS, {},
        {.context = m_request.renew(), .success = [this](const QStringList &names) { onGetServer(names); }});
}

void TestServerChooser::hide()
{
    m_request.reset();
    setVisible(false);
}

void TestServerChooser::onGetServer(const QStringList &names)
{
    QList<ComboItem> items;
    for (const QString &name : names)
        items.append({.label = name});
    items.append({.label = DEFAULT_NOLT_SERVER});
    m_combo.setDataProvider(items);

    const QString stored = MainModel::instance()->noltServer();
    // The default entry was added last, so it is the one selected when nothing is stored.
    m_combo.setSelectedItem(stored.isEmpty() ? items.last() : ComboItem{.label = stored});
    setVisible(true);
}

void TestServerChooser::storeChoice() const
{
    const QString name = m_combo.label();
    MainModel::instance()->setNoltServer(name == DEFAULT_NOLT_SERVER ? QString() : name);
}

void TestServerChooser::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible)
        emit visibleChanged();
}
