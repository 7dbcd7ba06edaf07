/*
 * Holds the drawings of all families in one table and paints them by key, fitted to a frame. Each
 * lookup drops the density from the key first. `image` uses the same painting on a transparent
 * bitmap.
 */
#include "ui/pictures/Pictures.h"

#include "ui/pictures/Artwork.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const Gallery &gallery()
{
    // Built at the first use and constant from then on, so the pointers that `find` gives out stay
    // valid.
    static const Gallery all = [] {
        using namespace ArtworkFamilies;
        Gallery result;
        for (auto add :
             {addBrand, addExercises, addFlags, addOrnaments, addSymbols, addTrackPieces, addWizardSteps, addWorldMap})
            add(result);
        return result;
    }();
    return all;
}

const Artwork *find(QString key)
{
    // "LOGO_BIG_320" is looked up as "LOGO_BIG". The parameter is a copy because `remove` changes
    // it.
    const auto found = gallery().constFind(key.remove("_160"_L1).remove("_320"_L1));
    return found == gallery().cend() ? nullptr : &*found;
}

} // namespace

bool Pictures::exists(const QString &key)
{
    return find(key) != nullptr;
}

QStringList Pictures::keys()
{
    QStringList result = gallery().keys();
    result.sort();
    return result;
}

QSizeF Pictures::naturalSize(const QString &key)
{
    const Artwork *artwork = find(key);
    return artwork ? artwork->size : QSizeF(0, 0);
}

void Pictures::paint(QPainter &painter, const QString &key, const QRectF &frame, const Options &options)
{
    const Artwork *artwork = find(key);
    if (!artwork || frame.isEmpty())
        return;

    const bool covers = options.crop || artwork->fit == Artwork::Cover;
    const QSizeF canvas = artwork->fit == Artwork::Redraw ? frame.size() : artwork->size;
    // A canvas of 100 by 100 in a frame of 200 by 100 is shown at 100 by 100 when contained, and
    // at 200 by 200, with 50 cut off above and below, when it covers.
    QRectF shown({}, canvas.scaled(frame.size(), covers ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    shown.moveCenter(frame.center());

    QPainterPath outline;
    // Rounds the corners of the visible part, not those that a crop cuts away.
    outline.addRoundedRect(shown & frame, options.radius, options.radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the translation and scaling, as the outline is in the frame's coordinates.
    painter.setClipPath(outline, Qt::IntersectClip);
    // Drawings start without pen or brush, and those that only set a brush rely on getting no
    // outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.translate(shown.topLeft());
    painter.scale(shown.width() / canvas.width(), shown.height() / canvas.height());
    artwork->draw(painter, canvas);
    painter.restore();
}

QImage Pictures::image(const QString &key, QSize pixels)
{
    // The null image tells a missing picture from one that is merely transparent.
    if (!exists(key) || pixels.isEmpty())
        return {};
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, key, result.rect());
    return result;
}
