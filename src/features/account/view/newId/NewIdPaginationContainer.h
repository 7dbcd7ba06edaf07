#pragma once

#include "ui/widgets/paging/TrendsViewContainer.h"

/// The wizard's pager. It refuses the dot of the page that shows, and a swipe only selects.
class NewIdPaginationContainer : public TrendsViewContainer
{
    Q_OBJECT

public:
    using TrendsViewContainer::TrendsViewContainer;

protected:
    bool isIndexValid(int index) const override
    {
        return index != selectedIndex() && index >= 0 && index < listCount();
    }

    void onTouchInteractionEnd() override { setSelectedIndex(getCurrentSubViewIndex()); }
};
