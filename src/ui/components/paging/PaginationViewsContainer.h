#pragma once

#include "base/util/CallScope.h"
#include "ui/components/paging/PageRowModel.h"
#include "ui/components/scroller/ScrollerMotion.h"
#include "ui/view/BaseDataView.h"
#include "ui/view/IHelper.h"

#include <QPointer>

/// A row of pages, one page wide, that the user turns by swipe, dots, buttons and arrow keys. Four frames after a
/// turn has settled it hides the page that was left and shows the one that was reached.
///
/// A "list index" counts every page; all other indices count only the pages that are in the row.
/// `PaginationViewsContainerSkin` shows it; without a skin every turn settles at once. It does not own its pages.
class PaginationViewsContainer : public QObject, public IHelper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")

    Q_PROPERTY(ScrollerMotion *scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)
    Q_PROPERTY(PageRowModel *pages READ pages CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY controlsChanged)
    Q_PROPERTY(bool dotsVisible READ dotsVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool previousButtonVisible READ previousButtonVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool nextButtonVisible READ nextButtonVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY controlsChanged)

public:
    explicit PaginationViewsContainer(QObject *parent = nullptr);

    /// Starts over on the first page, with no page left behind.
    virtual void init();
    QList<BaseDataView *> dataProvider() const;
    virtual void setDataProvider(const QList<BaseDataView *> &pages);
    /// Builds the row anew.
    void invalidateData();

    int selectedIndex() const { return m_selectedIndex; }
    /// Only selects; `changePage` also scrolls.
    void setSelectedIndex(int index);
    /// A page that is not in the row is refused, and `fromIndex` is selected again.
    virtual void changePage(int fromIndex, int toIndex, bool animate = true);
    int pageCount() const;

    bool showControls() const { return m_showControls; }
    void setShowControls(bool show);
    bool dotsVisible() const { return m_showControls && pageCount() > 1; }
    bool previousButtonVisible() const;
    bool nextButtonVisible() const;
    bool buttonsEnabled() const { return m_buttonsEnabled; }

    Q_INVOKABLE void onPreviousButtonClick() { turnBy(-1); }
    Q_INVOKABLE void onNextButtonClick() { turnBy(+1); }
    Q_INVOKABLE void onDotClick(int index);

    virtual void show() {}
    /// Hides every built page.
    virtual void hide();
    /// Drops the pages' snapshots and returns to the first page.
    void dispose();
    void invalidateCache();
    void rasterize(bool force = false);
    void derasterize();
    void holdRetakes(bool hold);
    QList<HelpDataVO> getHelpItems() override;

    ScrollerMotion *scroller() const { return m_scroller; }
    void setScroller(ScrollerMotion *scroller);
    PageRowModel *pages() { return &m_row; }

signals:
    void selectedIndexChanged(int oldIndex, int newIndex);
    void controlsChanged();
    void scrollerChanged();
    /// The row moved; see `scrollPosition`.
    void scrolled();

protected:
    virtual int listCount() const { return static_cast<int>(m_dataProvider.size()); }
    /// The pages after one that is out of the row close up.
    virtual bool isInRow(int /*listIndex*/) const { return true; }
    /// A page at 0 is not drawn. Call `refreshPages` when this or `isInRow` changes.
    virtual qreal pageOpacity(int /*listIndex*/) const { return 1; }
    void refreshPages();

    /// Builds every page.
    virtual void invalidateViews();
    virtual BaseDataView *createViewByIndex(int listIndex) { return m_dataProvider.value(listIndex); }
    virtual BaseDataView *createSubView(int listIndex);
    bool subViewNotCreatedYet(int index) const { return !createdSubView(index); }
    /// Builds the page if need be; null for an index outside the row.
    BaseDataView *getSubView(int index);
    /// Null while it is not built.
    BaseDataView *getSelectedView() const { return createdSubView(m_selectedIndex); }

    /// Whether a tap on this dot is accepted.
    virtual bool isIndexValid(int index) const { return index > -1; }
    /// Announces `controlsChanged`.
    virtual void validateButtonsStates() { emit controlsChanged(); }
    /// True withholds the key from the rest of the window.
    virtual bool onKeyDown(int key);
    /// The skin is visible and does not reach beyond the window's right edge.
    bool isOnStage() const;

    virtual void onTouchInteractionStart();
    virtual void onTouchInteractionEnd();
    int getCurrentSubViewIndex() const;
    qreal scrollPosition() const { return m_scroller ? m_scroller->position().x() : 0; }
    qreal pageWidth() const;
    /// Puts the row on the selected page without a turn.
    void jumpToSelectedPage();
    /// Selects the first page at once, and forgets any turn that has not ended.
    void returnToStart();

    /// A turn has settled.
    virtual void loadSubView();
    virtual void loadDataForSubView() {}
    /// Four frames after `loadSubView`.
    virtual void exchangePages();

    int previousIndex() const { return m_previousIndex; }
    void setPreviousIndex(int index) { m_previousIndex = index; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// -1 for an index outside the row.
    int listIndexOf(int index) const;
    BaseDataView *createdSubView(int index) const { return m_createdSubViews.value(listIndexOf(index)); }
    QQuickItem *viewport() const { return m_scroller ? m_scroller->flickable() : nullptr; }
    void turnBy(int pages);
    void setButtonsEnabled(bool enabled);
    void onScrolled();
    void onSnapEnd();
    void onSwipeEnd();
    void watchKeys(QQuickWindow *window);

    QList<QPointer<BaseDataView>> m_dataProvider;
    QList<QPointer<BaseDataView>> m_createdSubViews;
    PageRowModel m_row{this};
    QPointer<ScrollerMotion> m_scroller;
    QPointer<QQuickWindow> m_window;
    QPointer<BaseDataView> m_swipedView;
    CallScope m_pageConnections;
    CallScope m_scrollerConnections;
    CallScope m_pendingExchanges;
    int m_selectedIndex = 0;
    int m_previousIndex = 0;
    bool m_showControls = true;
    bool m_buttonsEnabled = true;
    bool m_followsSwipe = false;
};
