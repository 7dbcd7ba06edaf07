#pragma once

#include <functional>

/// Runs `step`. An error that it throws is logged and gives false, so that none unwinds into the event loop.
bool runGuarded(const std::function<void()> &step);
