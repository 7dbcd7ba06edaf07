#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRectF>

/// Where a callout and its arrow go.
namespace Callout {
Q_NAMESPACE
QML_ELEMENT

/// A callout's place on one axis: outside its owner, or lined up with the owner's start, middle or end.
enum Position { Auto, Before, Start, Middle, End, After };
Q_ENUM_NS(Position)

/// Which way the arrow points: `Up` when the callout lies below its owner.
enum Direction { None, Up, Down, Left, Right };
Q_ENUM_NS(Direction)

inline constexpr double MARGIN = 8;

struct Request
{
    QRectF owner;
    QRectF screen;
    QSizeF body;
    QSizeF arrow; ///< As it points up.
    Position horizontal = Auto;
    Position vertical = Auto;
};

struct Placement
{
    QRectF body;
    QRectF arrow; ///< Against the side of the body that faces the owner.
    Direction direction = None;
};

/// Flips to the owner's other side when only that fits, then nudges the callout onto the screen.
Placement place(const Request &request);

} // namespace Callout
