#pragma once

#include <QString>

/// The keys of the pictures that code names. `Pictures` takes each with or without a density ("LOGO_BIG_320").
/// A launch tile's or product button's picture has its style name as key; the track pieces' keys are built as
/// place ("FIRST", "MIDDLE_LAST", ...) and state ("", "_DIS", "_DIS_F", "_DIS_F_S").
namespace AssetConsts {

// Grid cells
inline constexpr QLatin1StringView ICON_TRUE{"ICON_TRUE"};
inline constexpr QLatin1StringView CROSS_ICON{"CROSS_ICON"};
inline constexpr QLatin1StringView ICON_NULL{"ICON_NULL"};

// Logos: for the login screen, for the navigation panel, and the mark alone
inline constexpr QLatin1StringView LOGO_BIG{"LOGO_BIG"};
inline constexpr QLatin1StringView LOGO_SMALL{"LOGO_SMALL"};
inline constexpr QLatin1StringView LOGO_MARK{"LOGO_MARK"};

// Login screen
inline constexpr QLatin1StringView ERROR_TEXTURE{"ERROR_TEXTURE"};
inline constexpr QLatin1StringView KX_BG{"KX_BG"};
inline constexpr QLatin1StringView HZ_BG{"HZ_BG"};
inline constexpr QLatin1StringView VN_BG{"VN_BG"};

// Help
inline constexpr QLatin1StringView QDL_ICON{"QDL_ICON"};
inline constexpr QLatin1StringView FOCUS_CIRCLE{"FOCUS_CIRCLE"};
inline constexpr QLatin1StringView FOCUS_CIRCLE_BLACK{"FOCUS_CIRCLE_BLACK"};

// Resource centre
inline constexpr QLatin1StringView VIDEO{"VIDEO"};
inline constexpr QLatin1StringView QUIZ{"QUIZ"};
inline constexpr QLatin1StringView DOWNLOAD{"DOWNLOAD"};
inline constexpr QLatin1StringView TRAINING{"TRAINING"};
inline constexpr QLatin1StringView MODULE{"MODULE"};
inline constexpr QLatin1StringView ARROW_LIGHT{"ARROW_LIGHT"};
inline constexpr QLatin1StringView ARROW_DARK{"ARROW_DARK"};

// Others
inline constexpr QLatin1StringView WHITE_SHADOW{"WHITE_SHADOW"};
inline constexpr QLatin1StringView CLOSE_ICON{"CLOSE_ICON"};
inline constexpr QLatin1StringView SPLASH{"SPLASH"};
inline constexpr QLatin1StringView MAP{"MAP"};
inline constexpr QLatin1StringView MARK{"MARK"};

/// The address of the chime for a sent e-mail.
inline constexpr QLatin1StringView SEND_EMAIL_SOUND{"qrc:/sounds/email-sent.wav"};

inline QString loginBackground(const QString &schemeName)
{
    return QStringLiteral("LOGIN_BG_") + schemeName;
}

/// The wizard's step strip at step 0, 1 or 2.
inline QString crumb(int step, const QString &schemeName)
{
    return QStringLiteral("CRUMB%1_%2").arg(step).arg(schemeName);
}

} // namespace AssetConsts
