#pragma once

#include "base/reflections/BaseVO.h"

/// The launch record: begun by the server, completed by the launch, and read by the training module.
/// See docs/training-module.md.
struct InitialTrainingDataVO : BaseVO
{
    QString userName;
    QString passwd;
    int templateId = 0;
    QString backgroundClass; ///< A picture key. The module gets an address for it.
    QString programType;
    QString noltServerUrl;
    QString wexoUrls;
    QString token;
    QString language;
    QString onlineUrl;
    int programVersion = 0;

    const Properties &properties() const override;
};
