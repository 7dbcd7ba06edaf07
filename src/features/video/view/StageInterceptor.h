#pragma once

#include <QRectF>
#include <QSize>

/// Fits the picture into the room that the app gives it. Qt draws every video in the interface, so there is no
/// hardware plane to place under a hole in the display: the picture is always an item of the player's own.
namespace StageInterceptor {

/// The control bar under the picture; tall enough for a finger.
inline constexpr int CONTROL_PANEL_HEIGHT = 40;

/// The picture's size outside fullscreen: the video's own size, at least `minimum` each way and at most `room`, with
/// its aspect kept. Empty while the video has no size.
QSizeF normalVideoSize(QSize video, QSizeF minimum, QSizeF room);

/// Where the picture lies in fullscreen, in a screen of `screen` with the control bar along its bottom.
QRectF fullScreenVideoRect(QSize video, QSizeF screen);

} // namespace StageInterceptor
