/*
 * Finds the box for a message before its skin is made. It estimates a height from the area of the
 * unwrapped text, then raises it until the wrapped text fits or the greatest size is reached. The
 * width always follows from the height.
 */
#include "ui/popup/MessagePopup.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "ui/theme/Theme.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr double SHORT_TEXT_RATIO = 5;
constexpr double SHORT_TEXT_SHRINK = 1.3;
constexpr double PADDING = 2 * Theme::dialogPadding();
constexpr double CHROME_HEIGHT = PADDING + Theme::space24() + Theme::touchTarget();
constexpr double GREATEST_WIDTH =
    StyleConst::DEFAULT_APP_WIDTH - AppConsts::NAVIGATION_PANEL_WIDTH - 2 * Theme::space8();

bool fits(const QFontMetricsF &metrics, const QString &text, double dialogHeight)
{
    const QRectF room(0, 0, dialogHeight * MessagePopup::ASPECT_RATIO - PADDING, dialogHeight - CHROME_HEIGHT);
    const QRectF needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
    // The label rounds each line up to whole pixels.
    const double lines = std::round(needed.height() / metrics.lineSpacing());
    // The width is checked too, since a word longer than the line sticks out instead of wrapping.
    return needed.width() <= room.width() && lines * std::ceil(metrics.lineSpacing()) <= room.height();
}

} // namespace

double MessagePopup::heightFor(const QSizeF &preferred, double chromeHeight)
{
    // Text less than five times as wide as it is high gets a smaller area.
    const bool isShort = preferred.width() < SHORT_TEXT_RATIO * preferred.height();
    const double area = preferred.width() * preferred.height() / (isShort ? SHORT_TEXT_SHRINK : 1);
    // A box of height h has an area of 2h². Text of 800 by 20 is not short, so its 16000 give a
    // height of about 89.4 before the chrome.
    return std::sqrt(area / ASPECT_RATIO) + chromeHeight;
}

void MessagePopup::onOpen()
{
    const QString text = message().trimmed();
    const QFontMetricsF metrics(Theme::font());
    constexpr double greatestHeight = GREATEST_WIDTH / ASPECT_RATIO;

    double height = std::ceil(std::min(heightFor(metrics.size(0, text), CHROME_HEIGHT), greatestHeight));
    // The estimate ignores the space lost at line ends, hence the steps of one. Text too long for
    // the greatest height ends the loop without fitting.
    while (height < greatestHeight && !fits(metrics, text, height))
        ++height;
    m_size = {height * ASPECT_RATIO, height};
}
