#pragma once

#include "features/account/platform/PictureFolder.h"
#include "ui/popup/BasePopup.h"

/// Has the user pick one of the device's pictures, folder by folder, starting in their pictures folder.
/// Its result is the picture's path; its close button calls no handler.
class PicturePickerPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PictureFolder *folder READ folder CONSTANT)

public:
    using Result = QString;

    PictureFolder *folder() { return &m_folder; }

    /// Opens a folder, or picks a picture.
    Q_INVOKABLE void choose(int row);

private:
    PictureFolder m_folder;
};
