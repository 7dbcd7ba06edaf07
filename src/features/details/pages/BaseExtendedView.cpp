#include "features/details/pages/BaseExtendedView.h"

#include "base/consts/StyleConst.h"
#include "ui/widgets/pickers/DropDown.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>

BaseExtendedView::BaseExtendedView(Content content, QObject *parent)
    : BaseDataView(parent)
    , m_content(content)
{
    setScaleContent(false);
}

double BaseExtendedView::contentBottom()
{
    constexpr int PAGER_CONTROLS_HEIGHT = 60;
    return StyleConst::APP_HEIGHT() - PAGER_CONTROLS_HEIGHT;
}

void BaseExtendedView::setScroller(ScrollerMotion *scroller)
{
    if (std::exchange(m_scroller, scroller) == scroller)
        return;
    const QObject *context = m_scrollerConnections.renew();
    if (scroller) {
        connect(scroller, &ScrollerMotion::positionChanged, context, [this] {
            const double position = m_scroller->position().y();
            if (std::exchange(m_scrollPosition, position) != position)
                validateOnScroll();
        });
    }
    emit scrollerChanged();
}

void BaseExtendedView::show()
{
    BaseDataView::show();
    emit arrowsRequested();
}

/// A page out of sight is pictured as a finger or a slide is about to bring it, and shows its arrows as it will once it
/// is shown, however long ago its skin was laid out and its arrows last flashed: the skin of the panel's first page is
/// made ahead, long before the coach drags it out.
bool BaseExtendedView::rasterize(bool force)
{
    if (!isShown())
        emit arrowsRequested();
    return BaseDataView::rasterize(force);
}

void BaseExtendedView::validateOnScroll()
{
    for (DropDown *button : calloutButtons())
        button->closeDropDown();
}

void BaseExtendedView::clearView()
{
    BaseDataView::clearView();
    scrollTo(0);
}

void BaseExtendedView::showActivityIndicator()
{
    m_showedSpinner = true;
    BaseDataView::showActivityIndicator();
}

/// All pages share one spinner, which a page out of sight must not take from the one that waits under it.
void BaseExtendedView::hideActivityIndicator()
{
    if (std::exchange(m_showedSpinner, false))
        BaseDataView::hideActivityIndicator();
}

double BaseExtendedView::maxScrollPosition() const
{
    const QQuickItem *viewport = m_scroller ? m_scroller->flickable() : nullptr;
    return viewport ? std::max(0.0, viewport->property("contentHeight").toDouble() - viewport->height()) : 0;
}

void BaseExtendedView::scrollTo(double position)
{
    if (m_scroller)
        m_scroller->jumpTo({0, position});
}

HelpDataVO BaseExtendedView::partBubble(const QString &page, int number, const QString &part, QPointF padding) const
{
    HelpDataVO bubble = HelpDataVO::numbered(page, number);
    bubble.circleX = helpRect(part).x();
    bubble.circleY = helpRect(part).y();
    bubble.paddingLeft = padding.x();
    bubble.paddingTop = padding.y();
    return bubble;
}

HelpDataVO BaseExtendedView::introductionBubble(const QString &page) const
{
    HelpDataVO bubble = HelpDataVO::numbered(page, 1);
    bubble.labelX = helpRect("contentHolder").x();
    bubble.labelY = 70;
    bubble.labelWidth = 500;
    return bubble;
}
