#include "ui/theme/Theme.h"

#include "base/consts/StyleConst.h"
#include "ui/theme/ColorStyleModel.h"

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

QColor Theme::alpha(const QColor &color, qreal opacity)
{
    QColor result = color;
    result.setAlphaF(static_cast<float>(opacity));
    return result;
}

QColor Theme::mix(const QColor &from, const QColor &to, qreal share)
{
    const auto between = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
            between(from.alpha(), to.alpha())};
}
