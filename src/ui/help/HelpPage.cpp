/*
 * Holds one bubble's page and finds the place of its texts. Text height, icon size and
 * surroundings arrive separately and in any order; each leads to `replaceText`, which stores the
 * new place and announces it. Ring and hole depend on the bubble alone and never move with the
 * texts.
 */
#include "ui/help/HelpPage.h"

#include "ui/help/HelpTextPlacement.h"

namespace {

constexpr double LEFTMOST_HOLE = -40;
/// Between the icon and the texts.
constexpr double ICON_MARGIN = 10;
/// A moved text keeps this far from the edges of the overlay and from its band of dots.
constexpr double EDGE_MARGIN = 16;

} // namespace

// `givenTextBlock` reads the bubble and the text height, so both must stay declared before
// `m_textPlace`.
HelpPage::HelpPage(HelpDataVO helpData, Surroundings surroundings, QObject *parent)
    : BaseDataView(parent)
    , m_helpData(std::move(helpData))
    , m_surroundings(std::move(surroundings))
    , m_textPlace{givenTextBlock()}
{
}

void HelpPage::setSurroundings(Surroundings surroundings)
{
    m_surroundings = std::move(surroundings);
    replaceText();
}

void HelpPage::setTextHeight(qreal height)
{
    // An unchanged height neither repeats the search nor emits the signal, which also keeps a
    // binding on the text block from going round in circles.
    if (std::exchange(m_textHeight, height) != height)
        replaceText();
}

QString HelpPage::helpText() const
{
    return QString(m_helpData.helpText).replace("\\n", "\n");
}

QRectF HelpPage::givenTextBlock() const
{
    return {m_helpData.labelPosition() + QPointF(m_helpData.textPaddingLeft, 0),
            QSizeF(m_helpData.labelWidth, m_textHeight)};
}

void HelpPage::setIconSize(QSizeF size)
{
    if (std::exchange(m_iconSize, size) != size)
        replaceText();
}

void HelpPage::replaceText()
{
    m_textPlace = placeText();
    emit textBlockChanged();
}

HelpPage::TextPlace HelpPage::placeText() const
{
    // The search starts from the bubble's own place, not from the last result, so repeated moves
    // do not add up.
    const QRectF given = givenTextBlock();
    if (m_textHeight <= 0 || !hasSurroundings())
        return {given};
    HelpTextPlacement::Block block{.text = given};
    if (!m_iconSize.isEmpty()) {
        // With the text's left edge at 300 and an icon 40 wide, the icon spans 250 to 290.
        block.icon = QRectF(given.left() - ICON_MARGIN - m_iconSize.width(), given.top(), m_iconSize.width(),
                            m_iconSize.height());
    }
    // The radius is 95 + 30 = 125, less than the 185 to which `ring` reaches, so texts may stand
    // over the outer part of the rings.
    if (const QRectF shown = hole(); !shown.isEmpty())
        block.ring = HelpTextPlacement::Circle{shown.center(), shown.width() / 2 + VISIBLE_RING};
    const QRectF room = m_surroundings.room - (QMarginsF() + EDGE_MARGIN);
    const HelpTextPlacement::Place place = HelpTextPlacement::place(block, m_surroundings.screen, room);
    return {given.translated(place.move), place.backed};
}

QRectF HelpPage::ring() const
{
    // Also keeps NaN coordinates out of the rectangle below.
    if (m_helpData.placing() == HelpCirclePlacing::NONE)
        return {};
    const QRectF circle(m_helpData.circlePosition(), QSizeF(HelpDataVO::CIRCLE_DIAMETER, HelpDataVO::CIRCLE_DIAMETER));
    // Grows the square of 190 by 90 on each side, to 370.
    return circle + (QMarginsF() + HelpDataVO::RING_MARGIN);
}

QRectF HelpPage::hole() const
{
    // A circle at or beyond this limit on the left keeps its ring but gets no hole in the veil.
    if (ring().isEmpty() || m_helpData.circlePosition().x() <= LEFTMOST_HOLE)
        return {};
    return ring() - (QMarginsF() + HelpDataVO::RING_MARGIN);
}
