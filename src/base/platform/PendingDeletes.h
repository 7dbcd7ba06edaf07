#pragma once

/// Destroys every object that waits for `deleteLater`, and those that their destructors add. For tearing down outside
/// the event loop: nested QML delegates, for one, go a level at a time.
void deletePendingObjects();
