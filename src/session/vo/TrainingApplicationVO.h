#pragma once

#include "base/storage/CredentialsVO.h"
#include "session/vo/BaseUserVO.h"

#include <memory>

/// A request to launch the training module.
struct TrainingApplicationVO
{
    CredentialsVO credentials;
    /// The launch writes to this record, so it is never the logged-in user itself.
    std::shared_ptr<BaseUserVO> user;
    bool exitToLoginScreen = false;
};
