#pragma once

#include "base/consts/AppConsts.h"
#include "base/reflections/BaseVO.h"

/// What the media server asks of the app before anybody signs in.
struct ClientSettingsVO : BaseVO
{
    QString minimumClientVersionRequired = AppConsts::APP_VERSION;

    bool isAppVersionCorrect(const QString &appVersion = AppConsts::APP_VERSION) const;

    const Properties &properties() const override;
};
