/*
 * Checks how a track's resources are laid out as a path that snakes through rows of three cells,
 * how a plain grid is cut into rows, and which module addresses match a list of origins. The track
 * tests share one route: fill() builds a track from statuses and hands its resources to the group,
 * then placed() and cell() read the result back from the group's slots. Each fill() replaces the
 * track before, so the tests look their cells up afresh after it. The last two tests call static
 * functions and need no fixture.
 */
#include "features/resources/module/ModuleOrigins.h"
#include "features/resources/track/ZigzagDataGroup.h"
#include "features/resources/view/BaseTrackView.h"
#include "support/ScopedTest.h"
#include "ui/theme/Theme.h"

#include <gmock/gmock.h>

namespace {

class ZigzagTrackTest : public ScopedTest
{
protected:
    /// One track of these statuses; its resources have the ids 0, 1, …
    void fill(const QStringList &statuses)
    {
        ValueList resources;
        // The id is the list's size before the append, so an id equals the resource's index along
        // the path.
        for (const QString &status : statuses)
            resources.append(
                Record{{"resourceId", int(resources.size())}, {"resourceType", "video"}, {"resourceStatus", status}});
        m_track = TrackVO::createTracks(ValueList{Record{{"resources", resources}}}).at(0);
        group.setDataProvider(m_track->resources());
    }

    // For tests of the layout alone, where the status does not matter; 0 gives a track without
    // resources.
    void fill(int count) { fill(QStringList(count, "unlocked")); }

    /// The resource in each slot, -1 for a filler.
    QList<int> placed() const
    {
        QList<int> ids;
        for (int slot = 0; slot < group.rowCount(); ++slot) {
            // A filler slot has a null cell. Ids begin at 0, so -1 cannot be taken for one.
            const TrackElementItemRenderer *cell = group.getElementAt(slot);
            ids.append(cell ? cell->data()->resourceId : -1);
        }
        return ids;
    }

    // Searches by id because slot and id differ in right-to-left rows: with 5 resources, id 3 lies
    // in slot 5. An id that is not there throws, so the test fails instead of using a null cell.
    TrackElementItemRenderer &cell(int resourceId) const
    {
        for (int slot = 0; slot < group.rowCount(); ++slot) {
            if (TrackElementItemRenderer *cell = group.getElementAt(slot);
                cell && cell->data()->resourceId == resourceId)
                return *cell;
        }
        throw std::out_of_range("no such cell");
    }

    ZigzagDataGroup group;

private:
    std::shared_ptr<TrackVO> m_track;
};

} // namespace

TEST_F(ZigzagTrackTest, ThePathSnakesAndTheLastRowIsPaddedAtItsEnd)
{
    // Slots are read row by row from the left. The second row is filled from the right, so with 4
    // resources id 3 takes slot 5 and the fillers take slots 3 and 4, after it on the path though
    // before it in the list. The third row runs from the left again, and its fillers come last.
    const std::pair<int, QList<int>> cases[] = {
        {0, {}},
        {1, {0, -1, -1}},
        {4, {0, 1, 2, -1, -1, 3}},
        {5, {0, 1, 2, -1, 4, 3}},
        {6, {0, 1, 2, 5, 4, 3}},
        {7, {0, 1, 2, 5, 4, 3, 6, -1, -1}},
    };
    for (const auto &[count, expected] : cases) {
        fill(count);
        EXPECT_EQ(placed(), expected) << count << " resources";
        EXPECT_EQ(group.rows(), expected.size() / 3);
    }
}

TEST_F(ZigzagTrackTest, EachCellKnowsItsPlaceOnThePath)
{
    fill(1);
    EXPECT_EQ(cell(0).indexType(), "FIRST_AND_LAST");
    EXPECT_EQ(cell(0).positionType(), "FIRST_IN_ROW");
    EXPECT_FALSE(cell(0).isArrowVisible());

    fill(7);
    const TrackElementItemRenderer &turn = cell(3);
    EXPECT_EQ(turn.indexType(), "MIDDLE");
    EXPECT_EQ(turn.positionType(), "FIRST_IN_ROW");
    EXPECT_EQ(turn.directionType(), "LEFT");
    EXPECT_TRUE(turn.isMirrored());
    EXPECT_EQ(turn.arrowRotation(), 90);
    // The x is 138 + 34 = 172 here, while the turn into the left-to-right row, at cell(6), stays
    // at 138.
    EXPECT_EQ(turn.arrowPosition(), QPointF(276.0 / 2 + 34, -17)) << "down across the top, right of the centre";
    EXPECT_EQ(turn.tileOffset(), 16) << "the right column of a right-to-left row";

    const TrackElementItemRenderer &leftward = cell(4);
    EXPECT_TRUE(leftward.isArrowMirrored());
    // A step within a row has its arrow halfway up, at (305 - 34) / 2 = 135.5, on the side where
    // the path comes in from cell(3).
    EXPECT_EQ(leftward.arrowPosition(), QPointF(276, (305 - 34) / 2.0));
    EXPECT_EQ(cell(5).positionType(), "LAST_IN_ROW");
    EXPECT_EQ(cell(5).tileOffset(), -16);
    EXPECT_EQ(cell(6).indexType(), "LAST");
    EXPECT_EQ(cell(6).directionType(), "RIGHT");
    EXPECT_EQ(cell(6).arrowPosition(), QPointF(276.0 / 2, -17));
}

TEST_F(ZigzagTrackTest, ThePieceFollowsTheEnableState)
{
    fill({"active", "active", "locked", "locked"});
    EXPECT_EQ(cell(0).background(), "FIRST");
    // Cell 1 is active itself, but the locked cell after it already changes its piece.
    EXPECT_EQ(cell(1).background(), "MIDDLE_MIDDLE_DIS_F_S");
    EXPECT_EQ(cell(2).background(), "MIDDLE_LAST_DIS_F");
    EXPECT_EQ(cell(3).background(), "LAST_FIRST_DIS");
    EXPECT_TRUE(cell(3).isMirrored());
    EXPECT_EQ(cell(3).arrowColor(), QColor(0xD5D8D7));
    EXPECT_EQ(cell(0).arrowColor(), Theme::accent());

    fill({"locked"});
    EXPECT_EQ(cell(0).background(), "FIRST_AND_LAST_DIS_F");
    fill({"done"});
    EXPECT_EQ(cell(0).arrowColor(), QColor(Qt::transparent)) << "another status keeps the arrow's own colours";
}

TEST(ResourceCentreGrid, RowsHoldFourResources)
{
    ResourceList resources;
    // Only row sizes are compared, so null entries will do. Nine make 4 + 4 + 1: the last row
    // stays short and gets no fillers.
    for (int count = 0; count < 9; ++count)
        resources.append(nullptr);
    QList<qsizetype> sizes;
    for (const ResourceList &row : ResourceCenterView::rowsOf(resources, 4))
        sizes.append(row.size());
    EXPECT_THAT(sizes, testing::ElementsAre(4, 4, 1));
    EXPECT_TRUE(ResourceCenterView::rowsOf({}, 4).isEmpty());
}

TEST(ModuleOrigins, OnlyHttpsOnATrustedOriginIsLoaded)
{
    const QList<QUrl> origins{QUrl("https://rc.example.org/"), QUrl("https://media.example.org:8443/")};
    // Scheme, host and port must all match one entry. 443 is the default port of https, so naming
    // it changes nothing, but the second origin asks for 8443 and its host without a port is
    // refused. A longer host name, an origin inside the query and a user name before the host do
    // not match either.
    const std::pair<const char *, bool> cases[] = {
        {"https://rc.example.org/modules/a.qml", true},
        {"https://rc.example.org:443/a.qml", true},
        {"https://media.example.org:8443/a.qml", true},
        {"http://rc.example.org/a.qml", false},
        {"https://media.example.org/a.qml", false},
        {"https://rc.example.org.evil.test/a.qml", false},
        {"https://evil.test/?https://rc.example.org/", false},
        {"https://user@rc.example.org/a.qml", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto &[address, trusted] : cases)
        EXPECT_EQ(ModuleOrigins::isTrusted(QUrl(address), origins), trusted) << address;
}
