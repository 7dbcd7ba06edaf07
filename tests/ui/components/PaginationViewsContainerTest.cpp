/*
 * Drives a row of pages through its buttons, dots, swipes and keys and checks which page is
 * selected, where the row rests and which pages are told to show or hide. The test pages write
 * those calls into a diary shared through the fixture, so their order can be compared as a list of
 * strings. A turn happens in stages: the selection changes at once, the row moves and settles, and
 * a few frames later the old page is hidden and the new one shown. Tests therefore let simulated
 * time pass before they read the diary.
 */
#include "ui/components/paging/PaginationViewsContainer.h"
#include "ui/widgets/paging/TrendsViewContainer.h"

#include "support/QuickTest.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

/// Writes its name into a shared diary when it is shown or hidden.
class Page : public BaseDataView
{
public:
    Page(int number, QStringList &diary, QObject *parent)
        : BaseDataView(parent)
        , m_name(QString::number(number))
        , m_diary(diary)
    {
    }

    QUrl skinUrl() const override { return QUrl::fromLocalFile(sourcePath("tests/ui/components/PageSkin.qml")); }
    void show() override { m_diary.append("show " + m_name); }
    void hide() override { m_diary.append("hide " + m_name); }

private:
    QString m_name;
    // A reference, so the list must outlive the page.
    QStringList &m_diary;
};

class PaginationViewsContainerTest : public QuickTest
{
protected:
    // The skin in the window is bound to the container, so the window has to go first. Left to the
    // base class destructor, it would close after the members here are already destroyed.
    ~PaginationViewsContainerTest() override { closeWindow(); }

    // Closes the old window before the assignment destroys the container it shows. The pages are
    // children of the new container and are deleted with it. The diary is not cleared, so entries
    // from an earlier call in the same test remain.
    template <typename Container = PaginationViewsContainer>
    void showPages(int count)
    {
        closeWindow();
        container = std::make_unique<Container>();
        QList<BaseDataView *> pages;
        for (int number = 0; number < count; ++number)
            pages.append(new Page(number, diary, container.get()));
        container->init();
        container->setDataProvider(pages);
        skin = load("PaginationViewsContainerSkin { width: 600; height: 400 }",
                    {{"container", QVariant::fromValue(container.get())}});
    }

    // Lists the three controls in a fixed order with a dash for a hidden one, so a single
    // comparison covers both what is there and what is not.
    QString controls() const
    {
        QStringList shown;
        for (const char *name : {"previousButton", "paginationDots", "nextButton"})
            shown.append(isShown(name) ? name : "-");
        return shown.join(' ');
    }

    // Counts in the data provider, which can differ from the place in the row once a page is taken
    // out.
    BaseDataView *page(int index) const { return container->dataProvider().at(index); }
    // Pages are 600 wide here, so page n of the row rests at n * 600.
    qreal position() const { return container->scroller()->position().x(); }

    // Declared before the container and so destroyed after it, because the pages hold a reference
    // to it.
    QStringList diary;
    std::unique_ptr<PaginationViewsContainer> container;
    QQuickItem *skin = nullptr;
};

TEST_F(PaginationViewsContainerTest, ItShowsOnlyTheControlsThatLeadSomewhere)
{
    useDevice({.os = OperatingSystem::Ios});
    showPages(2);
    // With two pages the iOS device gets the dots alone, while the default device below also gets
    // the button towards the other page.
    EXPECT_EQ(controls(), "- paginationDots -");
    closeWindow();
    container.reset();

    useDevice({});
    showPages(1);
    EXPECT_EQ(controls(), "- - -");
    showPages(2);
    EXPECT_EQ(controls(), "- paginationDots nextButton");
    tap("paginationDots.1");
    EXPECT_EQ(controls(), "previousButton paginationDots -");
    container->setShowControls(false);
    EXPECT_EQ(controls(), "- - -");
}

TEST_F(PaginationViewsContainerTest, AButtonTurnsThePageAndThePagesChangeFourFramesAfterItSettles)
{
    showPages(3);
    tap("nextButton");
    EXPECT_EQ(property("nextButton", "enabled"), false);
    EXPECT_EQ(property("paginationDots.1", "checked"), true);

    ASSERT_TRUE(waitFor([this] { return container->buttonsEnabled(); }));
    EXPECT_EQ(bounds(page(1)->skin()).left(), 0);
    // These steps enclose the fourth frame: nothing is written after three, and both entries are
    // there after five.
    frames(3);
    EXPECT_EQ(diary, QStringList());
    frames(2);
    EXPECT_EQ(diary, QStringList({"hide 0", "show 1"}));
    screenshot("look-pager");
}

TEST_F(PaginationViewsContainerTest, TheSelectionFollowsASwipeAndTheRowComesToRestOnAPage)
{
    useTouch();
    showPages(3);
    const QSignalSpy changes(container.get(), &PaginationViewsContainer::selectedIndexChanged);

    pressOn("pageScroller", QPointF(550, 100));
    moveBy({-450, 0});
    // The selection moves while the finger is still down, and the signal carries the old index and
    // the new one. The diary waits until the row is at rest.
    EXPECT_EQ(changes, QList<QVariantList>({{0, 1}}));
    EXPECT_TRUE(page(0)->isRasterized());
    release();
    advance(500ms);
    EXPECT_EQ(position(), 600);
    EXPECT_EQ(diary, QStringList({"hide 0", "show 1"}));
    EXPECT_FALSE(page(0)->isRasterized());

    // A drag of 40 springs back and one of 120, a fifth of the width, turns the page, so the limit
    // lies between them.
    drag("pageScroller", {40, 0});
    advance(500ms);
    EXPECT_EQ(position(), 600) << "too short to turn";
    EXPECT_EQ(changes.size(), 1);

    drag("pageScroller", {-120, 0});
    advance(500ms);
    EXPECT_EQ(container->selectedIndex(), 2);
    drag("pageScroller", {-120, 0});
    advance(500ms);
    EXPECT_EQ(position(), 1200) << "the last page";
}

TEST_F(PaginationViewsContainerTest, AVerticalDragScrollsThePageAndTurnsNothing)
{
    useTouch();
    showPages(2);
    // The drag drifts 8 sideways, which must not pull the row along.
    drag("pageScroller", {-8, -150});
    advance(500ms);

    EXPECT_EQ(position(), 0);
    EXPECT_GT(page(0)->skin()->property("contentY").toReal(), 100);
    EXPECT_EQ(diary, QStringList());
}

TEST_F(PaginationViewsContainerTest, APageAsksForAnotherAndOneOutsideTheRowIsRefused)
{
    showPages(3);
    emit page(0)->goToView(0, 2);
    advance(500ms);
    // Page 1 lies between the two but is not shown in passing, so it has no entry.
    EXPECT_EQ(diary, QStringList({"hide 0", "show 2"}));

    const QSignalSpy changes(container.get(), &PaginationViewsContainer::selectedIndexChanged);
    container->onNextButtonClick();
    // Stepping past the last page goes to index 3 and straight back to 2, and listeners hear both
    // changes. The slot is called directly because the last page has no next button to tap.
    EXPECT_EQ(changes, QList<QVariantList>({{2, 3}, {3, 2}}));
    EXPECT_TRUE(container->buttonsEnabled());

    skin->setWidth(500);
    // At the new width page 2 starts at 1000; a row left at 1200 would put it at -200.
    EXPECT_EQ(bounds(page(2)->skin()).left(), 0) << "a new width keeps the page";
}

TEST_F(PaginationViewsContainerTest, APendingChangeLeavesOutAPageThatIsGone)
{
    showPages(3);
    tap("paginationDots.2");
    // A dot jumps without a slide, so the position is final at once while the hide and show are
    // still pending. Replacing the pages now removes page 2 before its turn comes, and page 0,
    // which stays, is still told to hide.
    EXPECT_EQ(position(), 1200);
    container->setDataProvider({page(0)});
    frames(6);
    EXPECT_EQ(diary, QStringList({"hide 0"}));
}

TEST_F(PaginationViewsContainerTest, ArrowKeysTurnOnlyWhileTheWholeRowIsOnScreen)
{
    showPages(2);
    const auto pageAfter = [this](Qt::Key key) {
        press(key);
        advance(500ms);
        return container->selectedIndex();
    };
    EXPECT_EQ(pageAfter(Qt::Key_Left), 0);
    EXPECT_EQ(pageAfter(Qt::Key_Right), 1);
    EXPECT_EQ(pageAfter(Qt::Key_Right), 1);

    // Moved aside or invisible, the row ignores keys. The last step shows that the same key works
    // again once it is back.
    skin->setX(500);
    EXPECT_EQ(pageAfter(Qt::Key_Left), 1);
    skin->setX(0);
    skin->setVisible(false);
    EXPECT_EQ(pageAfter(Qt::Key_Left), 1);
    skin->setVisible(true);
    EXPECT_EQ(pageAfter(Qt::Key_Left), 0);
}

TEST_F(PaginationViewsContainerTest, SwipesKeysAndDotsPassOverAPageThatIsTakenOut)
{
    useTouch();
    showPages<TrendsViewContainer>(3);
    auto &trends = static_cast<TrendsViewContainer &>(*container);
    // The page leaves the row but stays in the data provider, so page(2) is still valid. Indices
    // and dots now count the two remaining pages: index 1 is the page that writes "2", and it
    // rests at 600 instead of 1200.
    trends.hideElement(page(1));
    advance(500ms);
    // Drops whatever taking the page out has written, so the comparisons below start from an empty
    // list.
    diary.clear();
    EXPECT_EQ(trends.pageCount(), 2);
    EXPECT_TRUE(isShown("paginationDots.1"));
    EXPECT_FALSE(isShown("paginationDots.2"));

    drag("pageScroller", {-120, 0});
    advance(500ms);
    EXPECT_EQ(trends.selectedIndex(), 1);
    EXPECT_EQ(position(), 600);
    EXPECT_EQ(diary, QStringList({"hide 0", "show 2"}));
    EXPECT_EQ(bounds(page(2)->skin()).left(), 0);

    press(Qt::Key_Right);
    advance(500ms);
    EXPECT_EQ(trends.selectedIndex(), 1) << "the last page in the row";
    press(Qt::Key_Left);
    advance(500ms);
    EXPECT_EQ(trends.selectedIndex(), 0);
    EXPECT_EQ(diary, QStringList({"hide 0", "show 2", "hide 2", "show 0"}));

    trends.showElement(page(1));
    advance(500ms);
    tap("paginationDots.2");
    advance(500ms);
    EXPECT_EQ(diary.last(), "show 2");
}

} // namespace
