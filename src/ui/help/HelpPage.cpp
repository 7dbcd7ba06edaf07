#include "ui/help/HelpPage.h"

#include "ui/help/HelpTextPlacement.h"

namespace {

constexpr double LEFTMOST_HOLE = -40;
/// How far the rings that one can see reach beyond the hole.
constexpr double VISIBLE_RING = 30;
/// Between the icon and the texts.
constexpr double ICON_MARGIN = 10;
/// A moved text keeps this far from the edges of the overlay and from its band of dots.
constexpr double EDGE_MARGIN = 16;
/// How far a text's dark ground reaches beyond it.
constexpr double GROUND_MARGIN = 16;
/// Controls this near the rings that one can see are their neighbours, whose labels a text on a ground leaves in
/// sight: a tile or two of a menu beside the one that the ring explains.
constexpr double NEIGHBOURHOOD = 200;

} // namespace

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
    const QRectF given = givenTextBlock();
    if (m_textHeight <= 0 || !hasSurroundings())
        return {given};
    QList<QRectF> obstacles = m_surroundings.screenTexts;
    QList<QRectF> firm = m_surroundings.headings;
    if (!hole().isEmpty()) {
        obstacles.append(hole() + (QMarginsF() + VISIBLE_RING));
        firm.append(obstacles.constLast());
    }
    QRectF withIcon = given;
    if (!m_iconSize.isEmpty()) {
        withIcon.setLeft(given.left() - ICON_MARGIN - m_iconSize.width());
        withIcon.setHeight(std::max(given.height(), m_iconSize.height()));
    }
    const QRectF room = m_surroundings.room - (QMarginsF() + EDGE_MARGIN);
    if (const auto move = HelpTextPlacement::clearingMove(withIcon, obstacles, room | withIcon))
        return {given.translated(*move)};
    const QRectF grounded = withIcon + (QMarginsF() + (GROUND_MARGIN - HelpTextPlacement::GAP));
    QList<QRectF> withNeighbours = firm;
    if (!hole().isEmpty()) {
        const QRectF around = hole() + (QMarginsF() + (VISIBLE_RING + NEIGHBOURHOOD));
        for (const QRectF &control : m_surroundings.controls) {
            if (around.intersects(control))
                withNeighbours.append(control);
        }
    }
    for (const QList<QRectF> *keep : {&withNeighbours, &firm}) {
        if (const auto move = HelpTextPlacement::clearingMove(grounded, *keep, room | grounded))
            return {given.translated(*move), true};
    }
    return {given, true};
}

QRectF HelpPage::ring() const
{
    if (m_helpData.placing() == HelpCirclePlacing::NONE)
        return {};
    const QRectF circle(m_helpData.circlePosition(), QSizeF(HelpDataVO::CIRCLE_DIAMETER, HelpDataVO::CIRCLE_DIAMETER));
    return circle + (QMarginsF() + HelpDataVO::RING_MARGIN);
}

QRectF HelpPage::hole() const
{
    if (ring().isEmpty() || m_helpData.circlePosition().x() <= LEFTMOST_HOLE)
        return {};
    return ring() - (QMarginsF() + HelpDataVO::RING_MARGIN);
}
