#pragma once

#include "base/reflections/BaseVO.h"

/// What a user signs in with. Its text form is empty, so no log line can carry it.
struct CredentialsVO : BaseVO
{
    CredentialsVO() = default;
    CredentialsVO(QString userName, QString password, bool save = true);

    QString userName = "";
    QString password = "";
    bool save = true; ///< Whether the login form may be filled in from this record.

    /// `save` plays no part.
    bool equals(const CredentialsVO &other) const { return userName == other.userName && password == other.password; }

    const Properties &properties() const override;
};
