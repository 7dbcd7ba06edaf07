#pragma once

#include "base/reflections/EnumVO.h"

#include <QString>

#include <optional>

/// Turns the program versions of the servers and the edition codes of the training module into editions.
namespace ProductHelper {

/// `ProductType::ADMIN_PANEL` for 0 and NaN; `ProductType::OTHER` for an unknown version.
const EnumVO &getProductTypeByProgramVersion(double programVersion);
/// Empty for an unknown version.
QString getLocalizedProductNameByProgramVersion(double programVersion);
/// -1 for an unknown code.
int programVersion2ProgramType(const QString &editionCode);

/// The picture key of an edition's login background. Without an edition it is that of the colour scheme named;
/// `ProductType::TRAINING_APP` has none.
QString getProductBackground(const std::optional<EnumVO> &product, const QString &colorSchemeName);

} // namespace ProductHelper
