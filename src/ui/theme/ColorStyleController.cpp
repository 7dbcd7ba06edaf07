/*
 * Finds a scheme by its id in the fixed table and hands it to the model, whose signal carries the
 * change on.
 */
#include "ui/theme/ColorStyleController.h"

#include "ui/theme/ColorStyleModel.h"

#include <algorithm>

void ColorStyleController::applyColorStyleById(int id)
{
    const auto style = std::ranges::find(ColorStyles::PROVIDER, id, &ColorStyleVO::id);
    if (style != ColorStyles::PROVIDER.end())
        applyColorStyle(*style);
}

void ColorStyleController::applyColorStyle(const ColorStyleVO &style)
{
    ColorStyleModel::instance()->setCurrentColorStyle(style);
}
