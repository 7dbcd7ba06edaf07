#pragma once

#include "base/storage/CredentialsVO.h"

/// The credentials that the device remembers, for each user name and for the last login. The login and the settings
/// screen both write them.
namespace SavedCredentials {

/// Sets the remember-password choice of the session's credentials, and stores them.
void saveCreds(bool save);
/// Stores the session's credentials, password included: the choice only decides whether the form is filled in.
void saveCredsLocal();

/// Empty credentials, with the choice set, when nothing is stored.
CredentialsVO getSavedCredentials(const QString &key);
CredentialsVO getSavedCredentialsForUser(const QString &userName);

} // namespace SavedCredentials
