#pragma once

#include "base/storage/CredentialsVO.h"
#include "session/vo/ProductVO.h"

/// The accounts and editions of the demonstration.
namespace TrainingUtils {

bool isDemoUser(const CredentialsVO &credentials);
/// The demonstration account of a product. Its name is also its password, so it must never be logged.
CredentialsVO composeUserCreds(const QString &productCode);
QList<ProductVO> demoProducts();

} // namespace TrainingUtils
