#include "ui/help/HelpPage.h"

namespace {

constexpr double LEFTMOST_HOLE = -40;

} // namespace

HelpPage::HelpPage(HelpDataVO helpData, QObject *parent)
    : BaseDataView(parent)
    , m_helpData(std::move(helpData))
{
}

QString HelpPage::helpText() const
{
    return QString(m_helpData.helpText).replace("\\n", "\n");
}

QRectF HelpPage::textBlock() const
{
    return {m_helpData.labelPosition() + QPointF(m_helpData.textPaddingLeft, 0), QSizeF(m_helpData.labelWidth, 0)};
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
