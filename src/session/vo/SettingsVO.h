#pragma once

#include "base/reflections/BaseVO.h"

/// What the server keeps about a user or a trainee.
struct SettingsVO : BaseVO
{
    QString name;
    QString userName;
    QString email;
    QString sex;
    int timeZoneId = 0;
    QDateTime birthDate;
    /// Always one of the languages on offer, or the default.
    QString languageCode;

    const Properties &properties() const override;
    QString toString() const override;
};
