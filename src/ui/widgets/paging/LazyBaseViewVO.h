#pragma once

#include "session/vo/ViewVO.h"

#include <QPointer>

#include <functional>

class BaseDataView;

/// Describes one page of a `LazyPaginationContainer`.
struct LazyBaseViewVO
{
    /// Builds the page when it is first reached. The container then owns it.
    std::function<BaseDataView *()> viewClass;
    QPointer<ViewVO> viewVO;
    /// Starts loading `viewVO`; may be absent. The first page's is never called: its owner loads that one.
    std::function<void()> viewDataMethod;
};
