#pragma once

#include "base/reflections/EnumVO.h"

/// The editions of the training programme, each with its program type, and the two things a login can launch.
/// `display` is a key of the string table.
namespace ProductType {

inline const EnumVO KX{"PRODUCT_KX", "AldovaKX", 29};
inline const EnumVO HZ{"PRODUCT_HZ", "AldovaHZ", 30};
inline const EnumVO VN{"PRODUCT_VN", "AldovaVN", 31};
inline const EnumVO NZVO{"PRODUCT_NZVO", "AldovaNZVO", 35};
inline const EnumVO OTHER{"OTHER", "Other"};

inline const EnumVO TRAINING_APP{"TRAINING_APP", "GoToTrainings"};
inline const EnumVO ADMIN_PANEL{"ADMIN_PANEL", "ViewMyData"};

} // namespace ProductType
