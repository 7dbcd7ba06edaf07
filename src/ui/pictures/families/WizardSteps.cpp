// The wizard's step strip: three arrows of equal width, filled up to the current step.

#include "ui/pictures/Artwork.h"
#include "ui/pictures/AssetConsts.h"
#include "ui/theme/ColorStyles.h"

#include <QPainter>

namespace {

constexpr int STEPS = 3;
// Measured horizontally between one arrow and the next; each of the two gives up half.
constexpr qreal GAP = 4;
// The full depth of a point: half of it reaches beyond the arrow's right edge and half is cut back
// from it.
constexpr qreal TIP = 24;

void drawStrip(QPainter &painter, QSizeF size, int current, const ColorStyleVO &scheme)
{
    const qreal height = size.height();
    for (int step = 0; step < STEPS; ++step) {
        // The strip's outer ends are flat: with a notch or tip of 0, the middle corner falls on a
        // straight side.
        const qreal notch = step == 0 ? 0 : TIP / 2;
        const qreal tip = step == STEPS - 1 ? 0 : TIP / 2;
        // At a width of 923, step 1 runs from 309.67 to 613.33. Its point reaches 625.33 and the
        // next notch lies at 629.33, so the gap of 4 holds along the slant too.
        const qreal left = size.width() * step / STEPS + (notch > 0 ? GAP / 2 : 0);
        const qreal right = size.width() * (step + 1) / STEPS - (tip > 0 ? GAP / 2 : 0);

        painter.setBrush(QColor(step <= current ? scheme.primaryColor : scheme.secondaryColor));
        painter.drawPolygon(QPolygonF({{left - notch, 0},
                                       {right - tip, 0},
                                       {right + tip, height / 2},
                                       {right - tip, height},
                                       {left - notch, height},
                                       {left + notch, height / 2}}));
    }
}

} // namespace

void ArtworkFamilies::addWizardSteps(Gallery &gallery)
{
    // Each scheme gets one picture per step, counted from 0, so step 0 has just the first arrow
    // filled.
    for (const ColorStyleVO &scheme : ColorStyles::PROVIDER) {
        for (int step = 0; step < STEPS; ++step) {
            gallery[AssetConsts::crumb(step, scheme.name)] = {
                {923, 88}, Artwork::Redraw, [=](QPainter &p, QSizeF size) { drawStrip(p, size, step, scheme); }};
        }
    }
}
