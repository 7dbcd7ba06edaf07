#pragma once

#include "ui/components/paging/PaginationViewsContainer.h"

#include <QSet>

/// The paged container whose pages can be taken out of the row and put back. The others close up, and dots, buttons,
/// keys and indexes count only the pages that are in the row. `PaginationViewsContainerSkin` shows it.
class TrendsViewContainer : public PaginationViewsContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")

public:
    using PaginationViewsContainer::PaginationViewsContainer;

    /// Puts a page back. The selected position stays.
    void showElement(BaseDataView *page);
    /// Takes a page out, and selects the one before it.
    void hideElement(BaseDataView *page);
    /// For setting the row up: changes no selection, and shows or hides nothing.
    void setIncludedInRow(const BaseDataView *page, bool included);

protected:
    bool isInRow(int listIndex) const override { return !m_takenOut.contains(dataProvider().value(listIndex)); }

private:
    void showSelectedPage();

    QSet<const BaseDataView *> m_takenOut;
};
