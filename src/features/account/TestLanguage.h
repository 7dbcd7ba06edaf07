#pragma once

#include <QString>

/// The translators' language, which the server does not list.
inline constexpr QLatin1StringView TEST_LANGUAGE_CODE{"te-ST"};
