/*
 * Checks two records that are read before the login: the oldest client version still allowed, and
 * a notice with a time window. The notice tests build one valid notice and change a single field
 * at a time, so each refusal can be put down to that field. Their dates are all relative to the
 * test clock, which stands still at a whole second.
 */
#include "features/login/vo/ClientSettingsVO.h"
#include "features/login/vo/LoginNotificationVO.h"
#include "support/ScopedTest.h"

using namespace std::chrono_literals;

TEST(ClientSettings, AllowsThisVersionUnlessANewerOneIsRequired)
{
    // The build number after the b does not count, so b300 passes as b241 does. A missing minimum
    // allows every version.
    const std::pair<Value, bool> cases[] = {{"4.6.3b241", true}, {"4.6.3b300", true}, {"4.6", true},
                                            {nullptr, true},     {"4.6.4", false},    {"5", false}};
    for (const auto &[minimum, allowed] : cases) {
        const auto settings = BaseVO::create<ClientSettingsVO>(Record{{"minimumClientVersionRequired", minimum}});
        EXPECT_EQ(settings->isAppVersionCorrect(), allowed) << minimum.toString().toStdString();
        EXPECT_TRUE(settings->isAppVersionCorrect("build_local"));
    }
}

// The clock is moved up to a whole second, by 750 ms if it stands at .250. Otherwise dateIn(0s)
// would lie slightly before now and the tests of the exact bounds would mean nothing.
class LoginNotification : public ScopedTest
{
protected:
    // The file's dates know no fractions of a second.
    LoginNotification() { clock().advance(1s - std::chrono::milliseconds(clock().now().time().msec())); }

    QString dateIn(std::chrono::seconds time) const
    {
        return clock().now().addSecs(time.count()).toUTC().toString("yyyy/MM/dd HH:mm:ss") + " UTC";
    }

    /// One that shows for ten more seconds, but for the changes.
    LoginNotificationVO notice(const Record &changes = {}) const
    {
        Record file{
            {"active", true}, {"startUTC", dateIn(-1s)}, {"endUTC", dateIn(10s)}, {"platforms", QStringList{"web"}}};
        for (const auto &[key, value] : changes)
            file.set(key, value);
        return *BaseVO::create<LoginNotificationVO>(file);
    }
};

TEST_F(LoginNotification, ShowsOnlyWhileActiveHereAndNow)
{
    EXPECT_TRUE(notice().shouldBeShown());
    // Both bounds are exclusive: a notice starting or ending right now is hidden. Platform names
    // are case-sensitive, and a date that cannot be read hides the notice.
    for (const Record &change :
         {Record{{"active", false}}, Record{{"platforms", QStringList{"ios", "Web"}}}, Record{{"startUTC", dateIn(0s)}},
          Record{{"endUTC", dateIn(0s)}}, Record{{"startUTC", "soon"}}, Record{{"endUTC", nullptr}}})
        EXPECT_FALSE(notice(change).shouldBeShown()) << change.begin()->key.toStdString();
}

TEST_F(LoginNotification, BlocksUnlessItSaysNotTo)
{
    EXPECT_FALSE(notice().isBlocking());
    // The type is compared with its case, so this spelling still blocks.
    EXPECT_TRUE(notice({{"type", "Nonblocking"}}).isBlocking());
}

TEST_F(LoginNotification, ItsTimeLeftFitsATimer)
{
    EXPECT_EQ(notice().getTimeLeft(), 10s);
    EXPECT_EQ(notice({{"endUTC", dateIn(-5s)}}).getTimeLeft(), 0s);
    // 1000 hours are 3,600,000,000 ms, more than a signed 32-bit interval holds, so the time is
    // cut to just below that limit.
    EXPECT_EQ(notice({{"endUTC", dateIn(1000h)}}).getTimeLeft(), 2147483646ms);
}
