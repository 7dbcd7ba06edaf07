#pragma once

#include "base/reflections/Value.h"

#include <optional>

namespace Json {

/// Any JSON value, also a bare one such as `null`; nothing when the bytes are not JSON.
std::optional<Value> parse(const QByteArray &json);
/// Compact JSON. Undefined members are left out; NaN and the infinities become null, and dates ISO texts.
QByteArray stringify(const Value &value);

} // namespace Json
