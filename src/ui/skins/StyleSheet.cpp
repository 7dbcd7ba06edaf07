/*
 * Hands out style objects by name, making each on first use and keeping it for later calls.
 */
#include "ui/skins/StyleSheet.h"

#include "ui/pictures/Icons.h"

namespace {

// The owner becomes the style's parent and deletes it, so callers must not.
template <typename Style>
Style *shared(QHash<QString, Style *> &styles, const QString &styleName, QObject *owner)
{
    // A missing name gets a null entry, which the reference then fills. The key is the whole
    // string, so "a b" and "b a" are two styles, as the order of names matters.
    Style *&style = styles[styleName];
    if (!style)
        style = new Style(styleName, owner);
    return style;
}

} // namespace

TextStyle *StyleSheet::text(const QString &styleName)
{
    return shared(m_texts, styleName, this);
}

ButtonStyle *StyleSheet::button(const QString &styleName)
{
    return shared(m_buttons, styleName, this);
}

BarStyle *StyleSheet::bar(const QString &styleName)
{
    return shared(m_bars, styleName, this);
}

ScrollerStyle *StyleSheet::scroller(const QString &styleName)
{
    return shared(m_scrollers, styleName, this);
}

QString StyleSheet::glyph(const QString &iconName)
{
    return Icons::glyph(iconName);
}
