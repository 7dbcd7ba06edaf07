import QtQuick
import Pavlet.Ui

/// A rectangle with its fill, outline and corners drawn at the screen's scale rounded to whole pixels, for every
/// framed control and every rule. Drawn at a fractional scale, as a short screen's, a one-pixel outline or rule falls
/// between two rows of pixels now and then and is lost; at this whole scale each side covers its own row or column.
/// At a whole scale it is a plain rectangle. Children lie over the face, as over a rectangle's.
Item {
    id: frame

    property alias color: face.color
    property alias radius: face.radius
    property alias border: face.border

    /// The part of the screen's scale that the face undoes, so that it is drawn at the rest, a whole number.
    readonly property real xShare: Theme.screenScale.width / Math.max(1, Math.round(Theme.screenScale.width))
    readonly property real yShare: Theme.screenScale.height / Math.max(1, Math.round(Theme.screenScale.height))

    /// Undoes a share. Its inverse is rarely exact in floating point, and a scale a hair short of whole would end an
    /// edge that starts on half a pixel just before the next half, where it rounds to nothing: a hair more keeps it.
    function undo(share: real): real {
        return share === 1 ? 1 : 1 / share + 1e-6;
    }

    Rectangle {
        id: face

        // A rule one design pixel thin keeps one whole pixel.
        height: Math.max(Math.min(frame.height, 1), frame.height * frame.yShare)
        width: Math.max(Math.min(frame.width, 1), frame.width * frame.xShare)

        transform: Scale {
            xScale: frame.undo(frame.xShare)
            yScale: frame.undo(frame.yShare)
        }
    }
}
