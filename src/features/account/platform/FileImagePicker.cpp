/*
 * Opens the picture chooser popup and, on OK, decodes the file at the chosen path. The orientation
 * stored in the file is applied while reading, and a file that cannot be decoded reaches onPicked
 * as a null image.
 */
#include "features/account/platform/FileImagePicker.h"

#include "features/account/view/settings/PicturePickerPopup.h"
#include "ui/popup/PopupFactory.h"

#include <QImageReader>

void FileImagePicker::pick(const QObject *context, PickHandler onPicked)
{
    PopupFactory::instance()->showPopup(PopupTypes::PICTURE_PICKER_POPUP,
                                        {.context = context, .okHandler = [onPicked](const QString &path) {
                                             QImageReader reader(path);
                                             reader.setAutoTransform(true);
                                             onPicked(reader.read());
                                         }});
}
