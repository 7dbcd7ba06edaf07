#pragma once

#include <QString>

/// The embedded typefaces. Asking for a family's name loads them.
namespace Fonts {
QString textFamily();
QString iconFamily();
} // namespace Fonts
