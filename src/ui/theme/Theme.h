#pragma once

#include "ui/theme/Fonts.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

/// The design tokens: every colour, type size and spacing. QML binds to the properties; painters call the statics.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor accent READ accent NOTIFY schemeChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY schemeChanged)
    Q_PROPERTY(QColor text READ text NOTIFY schemeChanged)
    Q_PROPERTY(QColor quietText READ quietText NOTIFY schemeChanged)
    Q_PROPERTY(QColor deepAccent READ deepAccent NOTIFY schemeChanged)
    Q_PROPERTY(QColor accentOnVeil READ accentOnVeil NOTIFY schemeChanged)
    Q_PROPERTY(QString schemeName READ schemeName NOTIFY schemeChanged)

    Q_PROPERTY(QColor strongText READ strongText CONSTANT)
    Q_PROPERTY(QColor textOnAccent READ textOnAccent CONSTANT)
    Q_PROPERTY(QColor page READ page CONSTANT)
    Q_PROPERTY(QColor dialog READ dialog CONSTANT)
    Q_PROPERTY(QColor sidePanel READ sidePanel CONSTANT)
    Q_PROPERTY(QColor rule READ rule CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor secondSeries READ secondSeries CONSTANT)
    Q_PROPERTY(QColor veil READ veil CONSTANT)
    Q_PROPERTY(QColor veilBand READ veilBand CONSTANT)
    Q_PROPERTY(QColor disabledFace READ disabledFace CONSTANT)

    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(int headingSize READ headingSize CONSTANT)
    Q_PROPERTY(int titleSize READ titleSize CONSTANT)
    Q_PROPERTY(int bodySize READ bodySize CONSTANT)
    Q_PROPERTY(int captionSize READ captionSize CONSTANT)
    Q_PROPERTY(int axisSize READ axisSize CONSTANT)

    Q_PROPERTY(int space4 READ space4 CONSTANT)
    Q_PROPERTY(int space8 READ space8 CONSTANT)
    Q_PROPERTY(int space16 READ space16 CONSTANT)
    Q_PROPERTY(int space24 READ space24 CONSTANT)
    Q_PROPERTY(int space32 READ space32 CONSTANT)
    Q_PROPERTY(int pageMargin READ pageMargin CONSTANT)
    Q_PROPERTY(int dialogPadding READ dialogPadding CONSTANT)

    Q_PROPERTY(int controlRadius READ controlRadius CONSTANT)
    Q_PROPERTY(int tileRadius READ tileRadius CONSTANT)
    Q_PROPERTY(int touchTarget READ touchTarget CONSTANT)
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(qreal disabledOpacity READ disabledOpacity CONSTANT)
    Q_PROPERTY(QSizeF screenScale READ screenScale CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr);

    static QColor accent();
    static QColor tint();
    static QColor text();
    static QColor quietText();
    /// The accent of a pressed control, and of small text that has to be read on the tint.
    static QColor deepAccent();
    static QString schemeName();
    /// The accent as a heading on the help's veil: lightened, where it is too dark, until it reads there.
    static QColor accentOnVeil();

    static QColor strongText() { return QColor::fromRgb(0x3F4548); }
    static QColor textOnAccent() { return QColor::fromRgb(0xFFFFFF); }
    static QColor page() { return QColor::fromRgb(0xFFFFFF); }
    static QColor dialog() { return QColor::fromRgb(0xF8F4F2); }
    static QColor sidePanel() { return QColor::fromRgb(0xF2F4F3); }
    static QColor rule() { return QColor::fromRgb(0xD5D8D7); }
    static QColor error() { return QColor::fromRgb(0xBB4343); }
    static QColor secondSeries() { return QColor::fromRgb(0xA9B0B3); }
    static QColor veil() { return alpha(Qt::black, 0.8); }
    /// The band of the help's page dots: 38 % black over the veil, but opaque, so that nothing shows through it.
    static QColor veilBand() { return QColor::fromRgb(0x202020); }
    static QColor disabledFace() { return QColor::fromRgb(0xE0E0E0); }

    static QString fontFamily() { return Fonts::textFamily(); }
    static QString iconFamily() { return Fonts::iconFamily(); }
    static constexpr int headingSize() { return 24; }
    static constexpr int titleSize() { return 18; }
    static constexpr int bodySize() { return 15; }
    static constexpr int captionSize() { return 13; }
    static constexpr int axisSize() { return 11; }

    static constexpr int space4() { return 4; }
    static constexpr int space8() { return 8; }
    static constexpr int space16() { return 16; }
    static constexpr int space24() { return 24; }
    static constexpr int space32() { return 32; }
    static constexpr int pageMargin() { return 32; }
    static constexpr int dialogPadding() { return 24; }

    static constexpr int controlRadius() { return 3; }
    static constexpr int tileRadius() { return 6; }
    static constexpr int touchTarget() { return 40; }
    static constexpr int duration() { return 250; }
    static constexpr qreal disabledOpacity() { return 0.5; }

    /// Screen pixels to a design pixel on each axis: the scale of the whole app, which a small screen makes fractional.
    static QSizeF screenScale();

    /// The text face, unhinted so that a text is equally wide at every density.
    static QFont font(int pixelSize = bodySize(), QFont::Weight weight = QFont::Normal);

    Q_INVOKABLE static QColor alpha(const QColor &color, qreal opacity);
    /// The colour that lies `share` of the way from `from` to `to`.
    Q_INVOKABLE static QColor mix(const QColor &from, const QColor &to, qreal share);

signals:
    void schemeChanged();
};
