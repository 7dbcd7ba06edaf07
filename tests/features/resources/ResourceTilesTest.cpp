/*
 * Tests how a tile follows the status of the resource it shows, in its state, tint and description
 * opacity, and how it takes presses and clicks. The fixture maps a resource from a raw record and
 * hands it to the tile once; after that the tests change the status on the resource and read the
 * tile, without setting the data again.
 */
#include "features/resources/tiles/ResourceTiles.h"
#include "features/resources/tiles/BaseWendrelItemRenderer.h"
#include "features/resources/vo/TrackVO.h"
#include "support/ScopedTest.h"
#include "ui/theme/Theme.h"

#include <QSignalSpy>

namespace {

class ResourceTilesTest : public ScopedTest
{
protected:
    ResourceTilesTest()
    {
        resource = TrackVO::createTracks(
                       ValueList{Record{{"resources", ValueList{Record{{"resourceType", "swf"}, {"resourceId", 3}}}}}})
                       .at(0)
                       ->resources()
                       .at(0);
        tile.setData(resource.get());
    }

    // Declared before the tile so that it is destroyed after it, since the tile is given a plain
    // pointer.
    std::shared_ptr<BaseResourceVO> resource;
    BaseWendrelItemRenderer tile;
};

} // namespace

TEST_F(ResourceTilesTest, TheLookFollowsTheStatusWhileTheTileShows)
{
    // Statuses other than locked and unlocked, here "active" and "done", share the default look.
    const struct
    {
        const char *status;
        const char *state;
        QColor tint;
        qreal descriptionOpacity;
    } cases[] = {
        {"locked", "locked", ResourceTiles::LOCKED_COLOR, 0.35},
        {"unlocked", "unlocked", ResourceTiles::UNLOCKED_COLOR, 1},
        {"active", "default", Theme::accent(), 1},
        {"done", "default", Theme::accent(), 1},
    };
    for (const auto &[status, state, tint, opacity] : cases) {
        resource->setResourceStatus(status);
        EXPECT_EQ(tile.state(), state) << status;
        EXPECT_EQ(tile.tint(), tint) << status;
        EXPECT_EQ(tile.descriptionOpacity(), opacity) << status;
    }
    EXPECT_EQ(tile.tileName(), "ModuleItemRenderer");
}

TEST_F(ResourceTilesTest, OnlyAnUnlockedTileShowsAPressAndALockedOneIsNeverTapped)
{
    // A release returns the tile to the state of its status. The count of clicks stays at 1 after
    // the locked click, which shows that the signal was not sent.
    const QSignalSpy clicks(&tile, &BaseWendrelItemRenderer::itemClick);
    resource->setResourceStatus("active");
    tile.press();
    EXPECT_EQ(tile.state(), "default");

    resource->setResourceStatus("unlocked");
    tile.press();
    EXPECT_EQ(tile.state(), "down");
    tile.release();
    EXPECT_EQ(tile.state(), "unlocked");
    tile.click();
    EXPECT_EQ(clicks.size(), 1);

    resource->setResourceStatus("locked");
    tile.click();
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(tile.isTouchable());
}
