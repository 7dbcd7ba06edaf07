#pragma once

#include "base/reflections/Value.h"

#include <QString>

/// What the servers answer when they are asked to send a mail, and how the user is told.
namespace MailResult {

inline const Value SENT{101};
inline const Value INVALID_ADDRESS{102};
inline const Value NOT_SENT{103};

void showTip(const QString &key);
void showMessage(const QString &key);

} // namespace MailResult
