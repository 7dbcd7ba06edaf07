/*
 * Works out the scheme's colours afresh at each call from the model's current scheme, so no colour
 * is kept here that could go stale. The signal passed on by the constructor only tells QML to read
 * the properties again. Derived colours come from mix, and the heading on the veil also from a
 * contrast measure.
 */
#include "ui/theme/Theme.h"

#include "base/consts/StyleConst.h"
#include "ui/theme/ColorStyleModel.h"

#include <algorithm>
#include <cmath>

namespace {

const ColorStyleVO &scheme()
{
    return ColorStyleModel::instance()->currentColorStyle();
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
    connect(ColorStyleModel::instance(), &ColorStyleModel::colorStyleChanged, this, &Theme::schemeChanged);
}

QColor Theme::accent()
{
    // fromRgb ignores the alpha byte, which is 0 in 0xRRGGBB, and gives an opaque colour.
    return QColor::fromRgb(scheme().primaryColor);
}

QColor Theme::tint()
{
    return QColor::fromRgb(scheme().secondaryColor);
}

QColor Theme::text()
{
    return QColor::fromRgb(scheme().mainTextColor);
}

QColor Theme::quietText()
{
    return QColor::fromRgb(scheme().additionalTextColor);
}

QColor Theme::deepAccent()
{
    // AQUA's (61, 202, 220) becomes (48, 158, 172).
    return mix(accent(), Qt::black, 0.22);
}

QSizeF Theme::screenScale()
{
    return QSizeF(StyleConst::APP_SCALE_X(), StyleConst::APP_SCALE_Y()) * StyleConst::SCALE_FACTOR();
}

QString Theme::schemeName()
{
    return scheme().name;
}

QFont Theme::font(int pixelSize, QFont::Weight weight)
{
    QFont font(fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

double luminance(const QColor &color)
{
    const auto linear = [](float channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(const QColor &one, const QColor &other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    // Taking the lighter one first makes the order of the arguments irrelevant; black and white
    // give 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// Large text needs 3:1; the help's headings get the margin of body text.
constexpr double READABLE_CONTRAST = 4.5;

} // namespace

QColor Theme::accentOnVeil()
{
    // The veil over a white page; over darker parts of a screen the heading stands out more.
    const QColor ground = mix(page(), Qt::black, veil().alphaF());
    QColor color = accent();
    // Each step mixes from the plain accent, so shares do not compound. AQUA, at about 6.4:1,
    // stays as it is; PURPLE, at about 2.6:1, is lightened.
    for (double share = 0.1; contrast(color, ground) < READABLE_CONTRAST && share <= 1; share += 0.1)
        color = mix(accent(), Qt::white, share);
    return color;
}

QColor Theme::alpha(const QColor &color, qreal opacity)
{
    QColor result = color;
    // Replaces the colour's own alpha rather than multiplying it.
    result.setAlphaF(static_cast<float>(opacity));
    return result;
}

QColor Theme::mix(const QColor &from, const QColor &to, qreal share)
{
    // A share outside 0 to 1 is not clamped and runs past the end colours.
    const auto between = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
            between(from.alpha(), to.alpha())};
}
