/*
 * Registers the one live scope and tears its singletons down from the newest to the oldest. Each
 * adopted singleton adds a destructor to the list of the current scope, which is why that pointer
 * is set before anything is provided and cleared only after the list is empty.
 */
#include "base/platform/AppScope.h"

#include "base/platform/AppSettings.h"
#include "base/platform/Clock.h"
#include "base/platform/PendingDeletes.h"
#include "base/platform/Platform.h"
#include "base/util/Logger.h"

namespace {

AppScope *currentScope = nullptr;

} // namespace

AppScope::AppScope(AppSettings settings, Platform platform, std::unique_ptr<Clock> clock)
{
    if (currentScope)
        qFatal("There is already an AppScope");
    currentScope = this;

    provide(std::make_unique<AppSettings>(std::move(settings)));
    provide(std::make_unique<Platform>(std::move(platform)));
    provide(std::move(clock));
    // Created early so that it is still there while the others are destroyed.
    Logger::instance();
}

AppScope::~AppScope()
{
    while (!m_destructors.empty()) {
        // Runs before each singleton goes, while those created earlier are still there.
        deletePendingObjects();
        const std::function<void()> destroy = std::move(m_destructors.back());
        // Popped before it runs, because a destructor may create another singleton, whose entry
        // then becomes the next to be destroyed.
        m_destructors.pop_back();
        destroy();
    }
    currentScope = nullptr;
}

void AppScope::addDestructor(std::function<void()> destructor)
{
    if (!currentScope)
        qFatal("A singleton was used outside an AppScope");
    currentScope->m_destructors.push_back(std::move(destructor));
}
