/*
 * Turns whatever the step throws into a log line and false, including thrown values that do not
 * derive from std::exception.
 */
#include "session/util/Guard.h"

#include "base/util/Logger.h"

#include <exception>

bool runGuarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const std::exception &error) {
        Logger::logError(QString::fromUtf8(error.what()));
    } catch (...) {
        Logger::logError("Unknown error");
    }
    return false;
}
