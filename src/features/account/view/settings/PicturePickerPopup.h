#pragma once

#include "base/platform/Timer.h"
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

    PicturePickerPopup();

    PictureFolder *folder() { return &m_folder; }

    /// Opens a folder, or picks a picture.
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void up();

private:
    /// A tap that changes the folder ignores the taps that follow it within the double-tap interval: the second
    /// tap of a double tap would land on whatever the new folder shows in its place.
    bool isSettling() const { return m_settling.isActive(); }
    void settle();

    PictureFolder m_folder;
    Timer m_settling;
};
