#pragma once

#include "base/platform/AppScope.h"
#include "ui/theme/ColorStyles.h"

/// Applies colour schemes. Whatever is bound to the `Theme`, and every `PaintedItem`, follows at once.
class ColorStyleController : public Singleton<ColorStyleController>
{
public:
    /// An id that names no scheme changes nothing.
    void applyColorStyleById(int id);
    void applyColorStyle(const ColorStyleVO &style);

private:
    friend class AppScope;
    ColorStyleController() = default;
};
