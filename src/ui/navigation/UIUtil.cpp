#include "ui/navigation/UIUtil.h"

#include "base/consts/StyleConst.h"
#include "ui/navigation/ApplicationFrame.h"

#include <QQuickWindow>

namespace {

QQuickItem *layer(const QString &objectName)
{
    const QQuickItem *skin = UIUtil::getApplicationSpinnerOverlay();
    return skin ? skin->findChild<QQuickItem *>(objectName, Qt::FindDirectChildrenOnly) : nullptr;
}

QTransform stageToDesign()
{
    const double factor = StyleConst::SCALE_FACTOR();
    return QTransform::fromScale(1 / (factor * StyleConst::APP_SCALE_X()), 1 / (factor * StyleConst::APP_SCALE_Y()));
}

} // namespace

namespace UIUtil {

QQuickWindow *getStage()
{
    const QQuickItem *skin = getApplicationSpinnerOverlay();
    return skin ? skin->window() : nullptr;
}

QQuickItem *getSystemManager()
{
    const QQuickItem *skin = getApplicationSpinnerOverlay();
    return skin ? skin->parentItem()->parentItem() : nullptr;
}

QQuickItem *getApplicationSpinnerOverlay()
{
    return ApplicationFrame::instance()->skin();
}

QQuickItem *getTrainingOverlay()
{
    return layer("trainingOverlay");
}

QQuickItem *getCalloutLayer()
{
    return layer("calloutLayer");
}

AppViewNavigator *getViewNavigator()
{
    return ApplicationFrame::instance()->navigator();
}

BaseTrainingPanel *getTrainingPanel()
{
    return ApplicationFrame::instance()->trainingPanel();
}

HelpOverlay *getHelpOverlay()
{
    return ApplicationFrame::instance()->helpOverlay();
}

BaseTourOverlay *getFirstTimeLoginOverlay()
{
    return ApplicationFrame::instance()->firstTimeLoginOverlay();
}

bool isLandscapeOrientation()
{
    const QQuickWindow *stage = getStage();
    return !stage || stage->width() >= stage->height();
}

void clearFocus()
{
    if (QQuickItem *skin = getApplicationSpinnerOverlay())
        skin->forceActiveFocus();
}

QPointF localToGlobal(const QQuickItem *item, const QPointF &point)
{
    return stageToDesign().map(item->mapToScene(point));
}

QRectF globalRect(const QQuickItem *item)
{
    return stageToDesign().mapRect(item->mapRectToScene({{}, item->size()}));
}

QRectF sceneToGlobal(const QRectF &rect)
{
    return stageToDesign().mapRect(rect);
}

bool containsTarget(const QQuickItem *target, const QQuickItem *container)
{
    return target == container || (container && container->isAncestorOf(target));
}

} // namespace UIUtil
