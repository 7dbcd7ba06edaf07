/*
 * Settles once, from the style name and the platform, which shadows and scroll bars a scroller
 * shows.
 */
#include "ui/skins/ScrollerStyle.h"

#include "base/consts/AppConsts.h"
#include "ui/skins/StyleRows.h"

namespace {

using enum ScrollerStyle::Bar;

struct Row
{
    const char *name;
    // An empty value means no shadows at all, not that an earlier name's shadows stay.
    Qt::Orientations shadows;
    // Only the vertical bar has a value of its own for mobile: "shadowContent" shows it on the
    // desktop but hides it there.
    ScrollerStyle::Bar verticalBarOnMobile;
    ScrollerStyle::Bar verticalBar;
    ScrollerStyle::Bar horizontalBar;
};

constexpr Row ROWS[] = {
    {"shadowContent", Qt::Vertical, AlwaysInvisible, AlwaysVisible, AlwaysInvisible},
    {"shadowHorizontalContent", Qt::Horizontal, AlwaysInvisible, AlwaysInvisible, AlwaysInvisible},
    {"alwaysVisibleScrollbarsList", {}, AlwaysVisible, AlwaysVisible, AlwaysVisible},
    {"alwaysInvisibleScrollbarsList", {}, AlwaysInvisible, AlwaysInvisible, AlwaysInvisible},
};

} // namespace

ScrollerStyle::ScrollerStyle(const QString &styleName, QObject *parent)
    : QObject(parent)
{
    // Unlike button and text styles, a row sets every field, so the last known name wins outright:
    // "shadowContent alwaysVisibleScrollbarsList" ends without shadows.
    for (const Row *row : styleRows(ROWS, styleName)) {
        m_verticalShadows = row->shadows.testFlag(Qt::Vertical);
        m_horizontalShadows = row->shadows.testFlag(Qt::Horizontal);
        m_verticalBar = AppConsts::IS_MOBILE() ? row->verticalBarOnMobile : row->verticalBar;
        m_horizontalBar = row->horizontalBar;
    }
}
