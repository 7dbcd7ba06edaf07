/*
 * Works out a button's colours for its up, down and selected states from the theme. Nothing is
 * kept between calls, so a caller that asks again after a change of scheme gets the new colours.
 */
#include "ui/skins/ButtonFace.h"

#include "ui/theme/Theme.h"

ButtonFace ButtonFace::of(Kind kind)
{
    const QColor none = Qt::transparent;
    const QColor accent = Theme::accent();
    const QColor deep = Theme::deepAccent();
    const QColor tint = Theme::tint();
    const QColor white = Theme::textOnAccent();

    // Each triple is fill, border, text, and the triples follow the order up, down, selected.
    // Swapping two of them still compiles.
    switch (kind) {
    case Filled:
        return {{accent, accent, white}, {deep, deep, white}, {deep, deep, white}};
    case Outlined:
        return {{Theme::page(), accent, accent}, {tint, accent, deep}, {accent, accent, white}};
    case Text:
        return {{none, none, accent}, {tint, none, deep}, {none, none, deep}};
    case Quiet:
        return {{none, none, Theme::text()}, {tint, none, accent}, {none, none, accent}};
    case Segment:
        return {{Theme::page(), Theme::rule(), Theme::text()}, {tint, accent, accent}, {accent, accent, white}};
    case Inverse:
        return {{none, none, white},
                {Theme::alpha(white, 0.25), none, white},
                {Theme::alpha(Qt::black, 0.16), none, white}};
    }
    // A new Kind needs its own case above, as reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}
