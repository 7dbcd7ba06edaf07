#include "base/platform/AudioUtils.h"
#include "support/ScopedTest.h"

#include <limits>

using AudioUtilsTest = ScopedTest;

TEST_F(AudioUtilsTest, TheVolumeIsClampedAndAnUnknownOneIsFull)
{
    AudioUtils *audio = AudioUtils::instance();
    EXPECT_EQ(audio->systemVolume(), 1);
    EXPECT_FALSE(audio->isHeadphonesPluggedIn());

    const std::pair<double, double> cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 1}, {-0.5, 0}, {1.7, 1}, {0.3, 0.3}, {0, 0}};
    for (const auto &[asked, set] : cases) {
        audio->setVolume(asked);
        EXPECT_EQ(audio->systemVolume(), set) << asked;
    }

    // A player that mutes before any volume is known remembers NaN, and unmuting then restores full volume.
    audio->setSystemVolume(std::numeric_limits<double>::quiet_NaN());
    audio->setVolume(audio->systemVolume());
    EXPECT_EQ(audio->systemVolume(), 1);
}
