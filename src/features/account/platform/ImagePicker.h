#pragma once

#include "base/platform/AppScope.h"

#include <QImage>

#include <functional>

class QObject;

/// Lets the user pick one of the device's pictures.
class ImagePicker : public Singleton<ImagePicker>
{
public:
    /// The image is null when what was picked is no picture.
    using PickHandler = std::function<void(const QImage &image)>;

    virtual ~ImagePicker() = default;

    /// Calls `onPicked` once, unless the user cancels, no picker is available or `context` has died.
    virtual void pick(const QObject *context, PickHandler onPicked) = 0;
};
