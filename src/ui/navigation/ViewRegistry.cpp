/*
 * Looks up a screen's row by name; the fallback row has default options and logs when its screen
 * is made, not when it is looked up.
 */
#include "ui/navigation/ViewRegistry.h"

#include "base/util/Logger.h"
#include "ui/navigation/AppViews.h"
#include "ui/view/DummyView.h"

namespace {

std::unique_ptr<BaseView> createEmptyScreen(const QString &name)
{
    if (name != AppViews::DUMMY_VIEW)
        Logger::logDebug("No screen is registered for", name);
    auto view = std::make_unique<DummyView>();
    view->setNavigationPanelVisible(name != AppViews::LOGIN_VIEW);
    return view;
}

} // namespace

ViewRegistry::Row ViewRegistry::row(const QString &name) const
{
    // The lambda keeps its own copy of the name.
    return m_rows.value(name, {[name] { return createEmptyScreen(name); }, {}});
}
