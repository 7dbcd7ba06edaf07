#pragma once

#include "ui/widgets/paging/LazyBaseViewVO.h"

#include <QList>

namespace TrainingPages {

/// The pages of the wide panel, in their order, as far as the user's permissions allow.
QList<LazyBaseViewVO> forCurrentUser();

} // namespace TrainingPages
