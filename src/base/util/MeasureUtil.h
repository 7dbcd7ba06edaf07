#pragma once

#include <functional>

class QObject;

/// Defers work that needs a settled layout.
namespace MeasureUtil {

/// Calls `function` at the (`frames` + 1)-th frame from now, unless `context` has been destroyed by then. Calls that
/// fall on one frame run in the order in which they were made.
void callAfterNFrames(int frames, const QObject *context, std::function<void()> function);
void callAfterFourFrames(const QObject *context, std::function<void()> function);

/// Diagnostic: logs how many milliseconds from now each of the next four frames falls.
void logNextFrameTime();
/// Diagnostic: collects garbage on the coming frames, until two collections have been made in this run, then once
/// more shortly after, and logs the memory in use.
void startGCCycle();

} // namespace MeasureUtil
