#pragma once

#include <QLatin1StringView>
#include <QRgb>

/// How the charts show the outcome of a trial.
struct TrialResult
{
    QRgb color;
    /// Dark enough to read on white.
    QRgb titleColor;
    QLatin1StringView titleKey;

    static constexpr TrialResult of(int errorLevel)
    {
        switch (errorLevel) {
        case 1:
            return {0xFFC108, 0xB98600, QLatin1StringView("AlmostSuccessfulTrial")};
        case 2:
            return {0xBB4343, 0xBB4343, QLatin1StringView("MissedTrial")};
        default:
            return {0x009588, 0x009588, QLatin1StringView("SucceedTrial")};
        }
    }
};
