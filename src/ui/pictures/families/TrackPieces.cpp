// The pieces of a track's path, as they lie in a row that runs to the right; the other rows mirror them.

#include "ui/pictures/Artwork.h"
#include "ui/theme/Theme.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr QSizeF CELL{276, 305};
constexpr qreal PATH_WIDTH = 56;
constexpr qreal STOP_RADIUS = 48;

enum Edge { None, Left, Top, Right, Bottom };

struct Place
{
    const char *key;
    Edge entry;
    Edge exit;
    /// The outer columns' tiles, and the path's bends under them, stand off centre.
    qreal offset;
};

constexpr Place PLACES[] = {
    {"FIRST_AND_LAST", None, None, -16}, {"FIRST", None, Right, -16},       {"MIDDLE_FIRST", Top, Right, -16},
    {"MIDDLE_MIDDLE", Left, Right, 0},   {"MIDDLE_LAST", Left, Bottom, 16}, {"LAST_FIRST", Top, None, -16},
    {"LAST_MIDDLE", Left, None, 0},      {"LAST_LAST", Left, None, 16},
};

/// How open the path is at the entry, the stop and the exit. It fades across the edge to the first locked cell.
struct State
{
    const char *ending;
    qreal entry;
    qreal stop;
    qreal exit;
};

constexpr State STATES[] = {{"", 1, 1, 1}, {"_DIS_F_S", 1, 1, 0.5}, {"_DIS_F", 0.5, 0, 0}, {"_DIS", 0, 0, 0}};

QColor pathColor(qreal openness)
{
    return Theme::mix(Theme::sidePanel(), Theme::mix(Theme::tint(), Theme::accent(), 0.12), openness);
}

void drawPiece(QPainter &painter, const Place &place, const State &state)
{
    const QPointF stop(CELL.width() / 2 + place.offset, CELL.height() / 2);
    const QPointF ends[] = {stop, {0, stop.y()}, {stop.x(), 0}, {CELL.width(), stop.y()}, {stop.x(), CELL.height()}};

    for (const auto &[edge, openness] : {std::pair{place.entry, state.entry}, {place.exit, state.exit}}) {
        if (edge == None)
            continue;
        QLinearGradient gradient(stop, ends[edge]);
        gradient.setColorAt(0.5, pathColor(state.stop));
        gradient.setColorAt(1, pathColor(openness));
        painter.setPen(QPen(gradient, PATH_WIDTH, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(stop, ends[edge]);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(pathColor(state.stop));
    painter.drawEllipse(stop, STOP_RADIUS, STOP_RADIUS);
}

} // namespace

void ArtworkFamilies::addTrackPieces(Gallery &gallery)
{
    for (const Place &place : PLACES) {
        for (const State &state : STATES) {
            const bool leadsToLockedCell = state.exit < state.stop;
            if (leadsToLockedCell && place.exit == None)
                continue;
            gallery[QLatin1StringView(place.key) + QLatin1StringView(state.ending)] = {
                CELL, Artwork::Contain, [=](QPainter &painter, QSizeF) { drawPiece(painter, place, state); }};
        }
    }
}
