#pragma once

#include <QString>

/// The steps that bring back what the device has kept from the last run. Each falls back on a default.
namespace StartUp {

QString getLastLanguage();
/// False when no string table is stored, or it cannot be read.
bool restoreStrings();
void restoreCredentials();
void restoreLastProduct();
/// Applies the scheme that is stored for the user name of the session's credentials.
void setupColorScheme();
/// A new version of the app must not start the training module that an older one has cached.
void updateAppVersion();

} // namespace StartUp
