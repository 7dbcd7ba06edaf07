/*
 * Puts a catch-all around Qt's event delivery: notify passes each event to guard, which logs
 * whatever the delivery throws and reports the event as unhandled, so the event loop keeps
 * running.
 */
#include "app/GuardedApplication.h"

#include "base/util/Logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

/// Called while a thrown value is being handled.
QString thrownTypeName()
{
    const std::type_info *type = abi::__cxa_current_exception_type();
    if (!type)
        return {};
    // The demangled name is allocated with malloc, hence free as the deleter. It is null when
    // demangling fails, and the raw type name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type->name();
}

} // namespace

bool GuardedApplication::guard(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (const std::exception &error) {
        Logger::logError("Uncaught Error", thrownTypeName(), error.what());
    } catch (...) {
        Logger::logError("Thrown Object", thrownTypeName());
    }
    return false;
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    const auto deliver = [&] { return QGuiApplication::notify(receiver, event); };
    return guard(std::cref(deliver));
}
