#pragma once

#include <QHash>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

/// One picture: how to draw it, and how it meets a frame of another shape.
struct Artwork
{
    enum Fit {
        Contain, ///< Scaled to lie within the frame.
        Cover,   ///< Scaled to fill the frame, and cropped.
        Redraw,  ///< Drawn for the frame's own size.
    };

    QSizeF size;
    Fit fit = Contain;
    /// Draws into (0, 0, size).
    std::function<void(QPainter &painter, QSizeF size)> draw;
};

using Gallery = QHash<QString, Artwork>;

/// Each family of pictures adds itself under its keys, without their density.
namespace ArtworkFamilies {
void addBrand(Gallery &gallery);
void addExercises(Gallery &gallery);
void addFlags(Gallery &gallery);
void addOrnaments(Gallery &gallery);
void addSymbols(Gallery &gallery);
void addTrackPieces(Gallery &gallery);
void addWizardSteps(Gallery &gallery);
void addWorldMap(Gallery &gallery);
} // namespace ArtworkFamilies
