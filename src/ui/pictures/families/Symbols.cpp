// Pictures made of one icon: bare, or on a disc for the tiles.

#include "ui/pictures/Artwork.h"
#include "ui/pictures/Icons.h"
#include "ui/theme/Theme.h"

#include <QPainter>

namespace {

// One row of the tables below. `color` is a function, so the colour is looked up at drawing time,
// and a row that leaves it out gets the accent.
struct Symbol
{
    const char *key;
    const char *icon;
    // Both the width and the height of the picture, and the unit that the drawing functions
    // measure in.
    qreal side;
    QColor (*color)() = Theme::accent;
};

// Keys must differ within and across the two tables: a later row with the same key would replace
// the earlier picture. Icons may repeat, as "close" does at 22 and at 38.
constexpr Symbol BARE[] = {
    {"ICON_TRUE", "check", 22},
    {"CROSS_ICON", "close", 22, Theme::error},
    {"ICON_FALSE", "close", 22, Theme::error},
    {"ICON_NULL", "remove", 22, Theme::quietText},
    {"CLOSE_ICON", "close", 38, Theme::text},
    {"ARROW_LIGHT", "arrow_forward", 34, Theme::rule},
    {"ARROW_DARK", "arrow_forward", 34, Theme::text},
    {"MARK", "place", 32},
    {"ZRT_RES", "speed", 32},
    {"NAVIGATION_BUTTON_UP", "circle", 12, Theme::tint},
    {"NAVIGATION_BUTTON_DOWN", "circle", 12},
};

constexpr Symbol ON_DISC[] = {
    {"QDL_ICON", "school", 72},
    {"LOGIN_CHOICE_POPUP", "alt_route", 96},

    // Resource kinds
    {"VIDEO", "play_arrow", 88},
    {"QUIZ", "quiz", 88},
    {"DOWNLOAD", "forward_to_inbox", 88},
    {"TRAINING", "psychology", 88},
    {"MODULE", "extension", 88},

    // Launch tiles
    {"goToTraining", "psychology", 112},
    {"newIDButton", "person_add", 112},
    {"trainingsView", "groups", 112},
    {"myTraining", "insights", 112},
    {"mySettings", "tune", 112},
    {"wendrel", "auto_stories", 112},
    {"reports", "leaderboard", 112},

    // Product buttons
    {"aldovaKX", "toys", 112},
    {"aldovaHZ", "rocket_launch", 112},
    {"aldovaVN", "workspace_premium", 112},
    {"testIcon", "category", 112},
};

void drawBare(QPainter &painter, const Symbol &symbol)
{
    Icons::paint(painter, QLatin1StringView(symbol.icon), {0, 0, symbol.side, symbol.side}, symbol.color());
}

/// The disc is translucent rather than light, so the icon still stands out when the picture is tinted.
void drawOnDisc(QPainter &painter, const Symbol &symbol)
{
    const QRectF box(0, 0, symbol.side, symbol.side);
    painter.setBrush(Theme::alpha(symbol.color(), 0.15));
    painter.drawEllipse(box);
    // Leaves the icon 52% of the side: for 112 the inset is 26.88 and the icon 58.24 across. Its
    // corners then lie about 0.37 of the side from the centre, within the disc's radius of 0.5.
    const qreal inset = symbol.side * 0.24;
    Icons::paint(painter, QLatin1StringView(symbol.icon), box.adjusted(inset, inset, -inset, -inset),
                 Theme::mix(symbol.color(), Qt::black, 0.1));
}

} // namespace

void ArtworkFamilies::addSymbols(Gallery &gallery)
{
    // The stored function holds its own copy of the row and of the `draw` pointer, as both
    // parameters are gone once `add` returns. It ignores the size passed in, since drawing is
    // always done in a square of `symbol.side`.
    const auto add = [&gallery](const Symbol &symbol, void (*draw)(QPainter &, const Symbol &)) {
        gallery[QLatin1StringView(symbol.key)] = {
            {symbol.side, symbol.side}, Artwork::Contain, [=](QPainter &painter, QSizeF) { draw(painter, symbol); }};
    };
    for (const Symbol &symbol : BARE)
        add(symbol, drawBare);
    for (const Symbol &symbol : ON_DISC)
        add(symbol, drawOnDisc);
}
