/*
 * Shows the user's picture and turns a pick or a removal into a signal for the owner. A picked
 * image is shown first and announced afterwards.
 */
#include "features/account/view/settings/ChangeIconComponent.h"

#include "base/util/MeasureUtil.h"
#include "features/account/platform/ImagePicker.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/UIController.h"

ChangeIconComponent::ChangeIconComponent(QObject *parent)
    : QObject(parent)
{
    // A pick still under way belongs to the session that ended, so its callbacks are dropped.
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, [this] { m_picking.reset(); });
}

void ChangeIconComponent::setIcon(const QImage &icon)
{
    // Emits only `iconChanged`, so an owner can fill in a picture without setting off
    // `changeIcon`.
    m_icon = icon;
    emit iconChanged();
}

void ChangeIconComponent::pick()
{
    ImagePicker::instance()->pick(m_picking.context(), [this](const QImage &image) { onPicked(image); });
}

void ChangeIconComponent::remove()
{
    setIcon({});
    emit deleteIcon();
}

void ChangeIconComponent::onPicked(const QImage &image)
{
    UIController *ui = UIController::instance();
    if (image.isNull()) {
        ui->showNotification("Gallery error. \nYou can only load from Gallery.");
        return;
    }
    ui->showApplicationSpinner();
    // The frames in between let the spinner appear before the image is put in place.
    MeasureUtil::callAfterFourFrames(m_picking.context(), [this, ui, image] {
        setIcon(image);
        ui->hideIdleApplicationSpinner();
        emit changeIcon(image);
    });
}
