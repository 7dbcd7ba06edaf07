/*
 * Moves the constructor's strings into the fields; the field table is built once and shared, since
 * it holds member pointers, not values.
 */
#include "base/storage/CredentialsVO.h"

CredentialsVO::CredentialsVO(QString userName, QString password, bool save)
    : userName(std::move(userName))
    , password(std::move(password))
    , save(save)
{
}

const Properties &CredentialsVO::properties() const
{
    static const Properties table{
        {"userName", &CredentialsVO::userName},
        {"password", &CredentialsVO::password},
        {"save", &CredentialsVO::save},
    };
    return table;
}
