#pragma once

#include "base/reflections/BaseVO.h"
#include "base/storage/CredentialsVO.h"
#include "session/vo/BaseUserVO.h"
#include "session/vo/UserOrganizationVO.h"

#include <memory>
#include <variant>

/// One request to sign in.
struct LoginInfoVO : BaseVO
{
    explicit LoginInfoVO(CredentialsVO credentials = {}, int roleId = 0)
        : credentials(std::move(credentials))
        , roleId(roleId)
    {
    }

    CredentialsVO credentials;
    /// The role in the organisation that the user chose; 0 until they have chosen.
    int roleId;
};

/// The user, or the organisations among which they must choose first.
using LoginResult = std::variant<std::shared_ptr<BaseUserVO>, QList<UserOrganizationVO>>;
