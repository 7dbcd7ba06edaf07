#pragma once

#include "base/reflections/Value.h"

namespace StringUtil {

/// Replaces {0}, {1}, … by the values; a placeholder without a value stays.
QString substitute(QString text, const ValueList &values);
bool isValidEmail(const QString &text);
/// Positive when `a` is the newer version. Each part counts by its leading digits; a part without any gives 0.
int compareVersions(const QString &a, const QString &b, QChar separator = '.');

} // namespace StringUtil
