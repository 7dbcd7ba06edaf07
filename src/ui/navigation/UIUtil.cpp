/*
 * Finds the application's layers and converts positions, starting from what `ApplicationFrame`
 * holds. The window, the root item and the named layers are all reached through the skin, so they
 * are null as long as it is. Positions are mapped to the window's scene first, and then the app's
 * scale is divided out.
 */
#include "ui/navigation/UIUtil.h"

#include "base/consts/StyleConst.h"
#include "ui/navigation/ApplicationFrame.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>

#include <limits>

namespace {

// Only direct children of the skin are searched, so an item of the same name deeper down is not
// found.
QQuickItem *layer(const QString &objectName)
{
    const QQuickItem *skin = UIUtil::getApplicationSpinnerOverlay();
    return skin ? skin->findChild<QQuickItem *>(objectName, Qt::FindDirectChildrenOnly) : nullptr;
}

// With a factor of 2 and an app scale of 1.5, a scene length of 300 becomes 300 / 3 = 100 design
// pixels.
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
    // Counts on the skin lying exactly two levels below the root; an item put between them would
    // change the result.
    return skin ? skin->parentItem()->parentItem() : nullptr;
}

void finishSkinsBeingMade()
{
    const QQuickItem *skin = getApplicationSpinnerOverlay();
    const QQmlEngine *engine = skin ? qmlEngine(skin) : nullptr;
    QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr;
    // A skin that is finished may begin to make another, as a host within it does.
    constexpr int PASSES = 8;
    // The count is read afresh before each pass. The limit of passes ends the loop even if skins
    // keep starting others, and the largest int, in milliseconds, leaves a pass practically
    // without a time limit.
    for (int pass = 0; controller && controller->incubatingObjectCount() > 0 && pass < PASSES; ++pass)
        controller->incubateFor(std::numeric_limits<int>::max());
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
    // A square window counts as landscape, and so does having no window yet.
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
    // The rectangle starts at (0, 0) because it is in the item's own coordinates; the mapping adds
    // the item's position.
    return stageToDesign().mapRect(item->mapRectToScene({{}, item->size()}));
}

QRectF sceneToGlobal(const QRectF &rect)
{
    return stageToDesign().mapRect(rect);
}

bool containsTarget(const QQuickItem *target, const QQuickItem *container)
{
    // An item is not its own ancestor, hence the separate comparison.
    return target == container || (container && container->isAncestorOf(target));
}

} // namespace UIUtil
