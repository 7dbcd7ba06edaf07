#pragma once

#include "features/resources/vo/BaseResourceVO.h"

#include <QColor>

/// What every resource tile shares: its picture by kind, and its colours by status.
namespace ResourceTiles {

inline constexpr QColor LOCKED_COLOR{0xD5, 0xD8, 0xD7};
inline constexpr QColor UNLOCKED_COLOR{0x77, 0x77, 0x77};

/// The name of the tile for the resource's kind, such as "ModuleItemRenderer".
QString tileName(const BaseResourceVO &resource);
/// The picture of the resource's kind.
QString iconKey(const BaseResourceVO &resource);
/// Light grey for a locked resource, dark grey for an unlocked one, the accent for any other status.
QColor tint(const QString &status);

} // namespace ResourceTiles
