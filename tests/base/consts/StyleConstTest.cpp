/*
 * Checks how the app's scale and size follow from the device's system, screen size and density.
 * Each row starts the scope afresh with its device and then reads the metrics.
 */
#include "base/consts/StyleConst.h"
#include "support/ScopedTest.h"

using StyleConstTest = ScopedTest;

TEST_F(StyleConstTest, MetricsFollowTheScreen)
{
    using enum OperatingSystem;
    // On the 1280 by 600 screen, for example, the scales are 1280 / 1024 = 1.25 and 600 / 768 =
    // 0.78125.
    const struct
    {
        PlatformOverrides device;
        int scaleFactor;
        QSizeF appScale;
        double contentScale;
        QSizeF appSize;
    } cases[] = {
        {{Ios, 2048, 1536, 132}, 2, {1, 1}, 1, {1024, 768}},
        {{Ios, 1024, 768, 320}, 1, {1, 1}, 1, {1024, 768}},
        {{Android, 1280, 720, 259}, 1, {1, 1}, 0.9375, {1280, 768}},
        {{Web, 1280, 720, 160}, 1, {1, 1}, 1, {1280, 768}},
        {{Android, 1024, 620, 160}, 1, {1, 1}, 620.0 / 768, {1024, 768}},
        {{Android, 1024, 600, 170}, 1, {1, 0.78125}, 1, {1024, 768}},
        {{Android, 1280, 600, 160}, 1, {1.25, 0.78125}, 1, {1024, 768}},
        {{Android, 1280, 800, 213}, 1, {1, 1}, 800.0 / 768, {1280, 800}},
        {{Android, 1920, 1200, 260}, 2, {0.9375, 0.78125}, 1, {1024, 768}},
    };
    for (const auto &[device, scaleFactor, appScale, contentScale, appSize] : cases) {
        SCOPED_TRACE(testing::Message() << *device.screenWidth << 'x' << *device.screenHeight);
        restartScope({.platform = device});
        EXPECT_EQ(StyleConst::SCALE_FACTOR(), scaleFactor);
        EXPECT_EQ(QSizeF(StyleConst::APP_SCALE_X(), StyleConst::APP_SCALE_Y()), appScale);
        // Compared exactly, while `QSizeF` allows for rounding. That is why the rows spell out
        // quotients such as 620.0 / 768.
        EXPECT_EQ(StyleConst::getContentScale(), contentScale);
        EXPECT_EQ(QSizeF(StyleConst::APP_WIDTH(), StyleConst::APP_HEIGHT()), appSize);
    }
}
