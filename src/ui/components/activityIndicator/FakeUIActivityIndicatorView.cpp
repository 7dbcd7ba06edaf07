#include "ui/components/activityIndicator/FakeUIActivityIndicatorView.h"

#include "base/consts/StyleConst.h"
#include "ui/components/activityIndicator/ActivityIndicators.h"

#include <algorithm>

namespace {

constexpr int SIZE = 40;

} // namespace

int FakeUIActivityIndicatorView::show(QPoint centre, int /*style*/, QRgb color)
{
    // It keeps its size on the glass when the whole app is squeezed.
    const int size = static_cast<int>(SIZE / std::min(StyleConst::APP_SCALE_X(), StyleConst::APP_SCALE_Y()));
    return ActivityIndicators::instance()->addSpinner({.centre = centre, .size = size, .color = QColor(color)});
}

void FakeUIActivityIndicatorView::hide(int id)
{
    ActivityIndicators::instance()->removeSpinner(id);
}
