#pragma once

#include "ui/components/paging/PaginationViewsContainer.h"
#include "ui/widgets/paging/LazyBaseViewVO.h"

/// The paged container for pages that are expensive: it builds a page, and asks for its data, only when the user
/// first reaches it. `PaginationViewsContainerSkin` shows it.
class LazyPaginationContainer : public PaginationViewsContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")

public:
    explicit LazyPaginationContainer(QObject *parent = nullptr);
    ~LazyPaginationContainer() override;

    /// This and `init` destroy the pages that were built.
    void setDescriptors(QList<LazyBaseViewVO> descriptors);
    void init() override;

    /// Returns to the first page at once, and makes every other page load its data again on its next visit.
    void invalidateView();
    /// Builds the first page if need be, and keeps it filled from its record while the container is hidden, for an
    /// owner that brings the container into sight before it shows it, as a finger that drags it out does.
    void standByFirstPage();
    void show() override;

protected:
    int listCount() const override { return int(m_descriptors.size()); }
    void invalidateViews() override;
    BaseDataView *createViewByIndex(int listIndex) override;
    BaseDataView *createSubView(int listIndex) override;
    void loadSubView() override;
    void loadDataForSubView() override;
    void exchangePages() override;

private:
    bool hasSelectedPage() const { return selectedIndex() >= 0 && selectedIndex() < listCount(); }
    void releaseSpinner();

    QList<LazyBaseViewVO> m_descriptors;
    QList<BaseDataView *> m_builtPages;
    bool m_isViewInvalid = false;
    bool m_holdsSpinner = false;
};
