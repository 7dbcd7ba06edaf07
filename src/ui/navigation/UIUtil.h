#pragma once

#include <QQuickItem>

class AppViewNavigator;
class BaseTourOverlay;
class BaseTrainingPanel;
class HelpOverlay;

/// The way to the application's layers. Items are null while there is no window, and slots until they are filled.
namespace UIUtil {

QQuickWindow *getStage();
/// The root item, which carries the scale of the density and of the whole app. Its children are in design pixels.
QQuickItem *getSystemManager();
/// The application's skin, which holds all the layers.
QQuickItem *getApplicationSpinnerOverlay();
/// An empty item that hosts the training module.
QQuickItem *getTrainingOverlay();
/// An empty item above the dialogs. What is put there closes on `PopupFactory::closingAllPopups`.
QQuickItem *getCalloutLayer();

AppViewNavigator *getViewNavigator();
BaseTrainingPanel *getTrainingPanel();
HelpOverlay *getHelpOverlay();
BaseTourOverlay *getFirstTimeLoginOverlay();

/// Makes at once what the window makes a little at a time between its frames, such as the skins made ahead, as the app
/// closes.
void finishSkinsBeingMade();

bool isLandscapeOrientation();
/// Takes the keyboard away from whatever has it.
void clearFocus();

/// A point of an item, and the item's bounds, in the application's design coordinates.
QPointF localToGlobal(const QQuickItem *item, const QPointF &point = {});
QRectF globalRect(const QQuickItem *item);
/// A rectangle of the window's scene in the application's design coordinates.
QRectF sceneToGlobal(const QRectF &rect);

bool containsTarget(const QQuickItem *target, const QQuickItem *container);

/// The item itself or its nearest ancestor of that type.
template <typename T>
T *getParentByType(QQuickItem *item)
{
    while (item && !qobject_cast<T *>(item))
        item = item->parentItem();
    return static_cast<T *>(item);
}

} // namespace UIUtil
