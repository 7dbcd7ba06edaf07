#pragma once

#include "base/reflections/BaseVO.h"

#include <optional>

/// A message that the user must confirm after login.
struct InitOptionsMessageVO : BaseVO
{
    QString heading;
    QString messageText;

    const Properties &properties() const override;
};

/// What the server says of how a login is to go on.
struct InitOptionsVO : BaseVO
{
    /// The systems that the user may open: 3 the training module, 4 the administration panel.
    std::optional<QList<double>> accessToSystems;
    std::optional<InitOptionsMessageVO> message;
    /// Otherwise the user is logged out after the message.
    bool continueAfterMessage = false;

    const Properties &properties() const override;
};
