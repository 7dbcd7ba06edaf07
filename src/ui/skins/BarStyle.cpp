/*
 * Looks up how a button bar is laid out and which style name each of its buttons takes. The
 * constructor picks a skin from the table once, and buttonStyleName then chooses from it by
 * position.
 */
#include "ui/skins/BarStyle.h"

#include "ui/skins/StyleRows.h"

namespace {

// For bars whose buttons look the same wherever they stand.
constexpr BarStyle::Skin allButtons(const char *styleName, bool joined, bool stretches)
{
    return {styleName, styleName, styleName, joined, stretches};
}

constexpr BarStyle::Skin SEGMENTS = allButtons("buttonBarButton", true, true);
constexpr BarStyle::Skin ACCENTED{"firstButtonBarButton", "middleButtonBarButton", "lastButtonBarButton", true, true};

struct Row
{
    const char *name;
    BarStyle::Skin skin;
};

constexpr Row ROWS[] = {
    {"reportPeriodBar", SEGMENTS},
    {"genderButtonBar", ACCENTED},
    {"newIDSettingsButtonBar", ACCENTED},
    {"crumbsBar", allButtons("crumbsButton", false, false)},
    {"gridHeaderBar", allButtons("gridButtonBarButton", false, true)},
};

} // namespace

BarStyle::BarStyle(const QString &styleName, QObject *parent)
    : QObject(parent)
    , m_skin(SEGMENTS)
{
    // Each match replaces the whole skin, so the last known name decides. With none, SEGMENTS
    // stays.
    for (const Row *row : styleRows(ROWS, styleName))
        m_skin = row->skin;
}

QString BarStyle::buttonStyleName(int index, int count) const
{
    // Tested first, so a lone button takes the first style and not the last. In a bar of 3, index
    // 1 is the middle and index 2 the last.
    if (index == 0)
        return QLatin1StringView(m_skin.firstButton);
    return QLatin1StringView(index == count - 1 ? m_skin.lastButton : m_skin.middleButton);
}
