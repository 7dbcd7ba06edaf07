#include "ui/components/activityIndicator/UIActivityIndicator.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "ui/components/activityIndicator/ActivityIndicatorExtension.h"
#include "ui/components/activityIndicator/ActivityIndicators.h"
#include "ui/components/activityIndicator/FakeUIActivityIndicatorView.h"
#include "ui/components/activityIndicator/NativeUIActivityIndicatorView.h"
#include "ui/theme/Theme.h"

#include <utility>

namespace {

std::unique_ptr<IActivityIndicator> createView()
{
    if (ActivityIndicatorExtension::context() && !AppConsts::IS_ANDROID())
        return std::make_unique<NativeUIActivityIndicatorView>();
    return std::make_unique<FakeUIActivityIndicatorView>();
}

/// iOS reads the top byte as the opacity.
QRgb schemeColor()
{
    const QRgb opaque = Theme::accent().rgb();
    return AppConsts::IS_IOS() ? opaque : opaque & RGB_MASK;
}

} // namespace

UIActivityIndicator::UIActivityIndicator(QObject *parent)
    : QObject(parent)
    , m_view(createView())
{
}

UIActivityIndicator::~UIActivityIndicator()
{
    blockSignals(true); // Its owner is half destroyed by now.
    hide();
}

void UIActivityIndicator::setTarget(QQuickItem *target)
{
    if (std::exchange(m_target, target) != target)
        emit targetChanged();
}

void UIActivityIndicator::show(int /*style*/, int color, int xOffset)
{
    ActivityIndicators *indicators = ActivityIndicators::instance();
    if (isShown() || !indicators->canShow())
        return;

    const QPointF exact = targetCentre() + QPointF(xOffset, 0);
    const QPoint centre(static_cast<int>(exact.x()), static_cast<int>(exact.y()));
    m_id = m_view->show(centre, UIActivityIndicatorViewStyleWhiteLarge,
                        color == SCHEME_COLOR ? schemeColor() : static_cast<QRgb>(color));
    if (!isShown())
        return;
    indicators->add(this);
    if (!m_label.isEmpty())
        indicators->setCaption(this, {.centre = centre, .caption = m_label});
    emit isShownChanged();
}

void UIActivityIndicator::hide()
{
    if (!isShown())
        return;
    m_view->hide(std::exchange(m_id, -1));
    ActivityIndicators::instance()->remove(this);
    emit isShownChanged();
}

QPointF UIActivityIndicator::targetCentre() const
{
    if (!m_target)
        return QPointF(StyleConst::FULLSCREEN_APP_WIDTH(), StyleConst::FULLSCREEN_APP_HEIGHT()) / 2;
    return m_target->mapToItem(ActivityIndicators::instance()->layer(), m_target->boundingRect().center());
}
