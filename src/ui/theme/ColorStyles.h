#pragma once

#include <QLatin1StringView>
#include <QRgb>

#include <array>

/// One colour scheme: an accent, its light tint and two text colours, each as 0xRRGGBB.
struct ColorStyleVO
{
    int id;
    QLatin1StringView name;
    QRgb primaryColor;
    QRgb secondaryColor;
    QRgb mainTextColor;
    QRgb additionalTextColor;

    bool operator==(const ColorStyleVO &other) const { return id == other.id; }
};

/// The schemes' names, which are also part of some picture keys.
namespace ColorStyleNames {
inline constexpr QLatin1StringView AQUA{"AQUA"};
inline constexpr QLatin1StringView BLUE{"BLUE"};
inline constexpr QLatin1StringView RED{"RED"};
inline constexpr QLatin1StringView GREEN{"GREEN"};
inline constexpr QLatin1StringView PURPLE{"PURPLE"};
inline constexpr QLatin1StringView LIME{"LIME"};
} // namespace ColorStyleNames

/// The six schemes. Their ids are stored on the device, so they never change.
namespace ColorStyles {
inline constexpr ColorStyleVO AQUA_STYLE{0, ColorStyleNames::AQUA, 0x3DCADC, 0xE1F7FA, 0x777777, 0xBABABA};
inline constexpr ColorStyleVO BLUE_STYLE{1, ColorStyleNames::BLUE, 0x30ADEF, 0xE0F3FD, 0x777777, 0xBABABA};
inline constexpr ColorStyleVO RED_STYLE{2, ColorStyleNames::RED, 0xE74C3D, 0xF7EBE8, 0x777777, 0xBABABA};
inline constexpr ColorStyleVO GREEN_STYLE{3, ColorStyleNames::GREEN, 0x287D7D, 0xDFECEC, 0x777777, 0xBABABA};
inline constexpr ColorStyleVO PURPLE_STYLE{4, ColorStyleNames::PURPLE, 0x755DDB, 0xEAE7FA, 0x777777, 0xBABABA};
inline constexpr ColorStyleVO LIME_STYLE{5, ColorStyleNames::LIME, 0xA5D046, 0xF2F8E3, 0x777777, 0xBABABA};

inline constexpr ColorStyleVO DEFAULT = AQUA_STYLE;

/// In the order in which the settings screen offers them.
inline constexpr std::array PROVIDER{AQUA_STYLE, BLUE_STYLE, RED_STYLE, GREEN_STYLE, PURPLE_STYLE, LIME_STYLE};
} // namespace ColorStyles
