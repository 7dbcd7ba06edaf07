#pragma once

#include "features/account/platform/ImagePicker.h"

/// The image picker of a device without a gallery: the app's own chooser of the pictures in its folders.
class FileImagePicker : public ImagePicker
{
public:
    void pick(const QObject *context, PickHandler onPicked) override;
};
