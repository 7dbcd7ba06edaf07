#pragma once

#include "ui/components/activityIndicator/IActivityIndicator.h"

/// The spinner that the app draws itself, in the `SpinnerLayer`.
class FakeUIActivityIndicatorView final : public IActivityIndicator
{
public:
    int show(QPoint centre, int style, QRgb color) override;
    void hide(int id) override;
};
