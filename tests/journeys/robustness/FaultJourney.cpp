#include "Roads.h"

#include "session/model/MainModel.h"

#include <QRegularExpression>

namespace {

/// What a server can do to one request.
struct Fault
{
    const char *name;
    StandIn::Script script;
    const char *warning = nullptr; ///< That Qt gives of its own.
};

const Fault FAULTS[] = {
    {"errorDetails", {.errorDetails = "The database is busy"}},
    {"a fault", {.fault = "Server.Processing"}},
    {"HTTP 500", {.status = 500}},
    // Qt's HTTP reply reports a body that was cut short twice, and warns of its own second report.
    {"a cut-off body", {.cutOff = true}, "QNetworkReplyImplPrivate::error: Internal problem"},
    {"silence", {.silence = true}},
    {"null", {.value = nullptr}},
    {"an answer of the wrong shape", {.value = ValueList{"seven", 7, Record{{"loginCode", "x"}}}}},
};

/// A road, and the request on it that meets a fault; without one, the faults that meet the whole road.
struct Stretch
{
    Road road;
    QString request;
    const Fault *fault = nullptr;
};

void PrintTo(const Stretch &stretch, std::ostream *out)
{
    *out << stretch.road.name;
    if (stretch.fault)
        *out << ": " << stretch.request.toStdString() << " meets " << stretch.fault->name;
}

QList<Stretch> stretches()
{
    QList<Stretch> all;
    for (const Road &road : mainRoads()) {
        all.append({road, {}});
        for (const QString &request : road.requests) {
            for (const Fault &fault : FAULTS)
                all.append({road, request, &fault});
        }
    }
    return all;
}

class FaultJourney : public RoadFixture, public testing::WithParamInterface<Stretch>
{
protected:
    const Road &road() const { return GetParam().road; }

    /// Walks the road, and sees that whatever went wrong has ended, and that the user can log out.
    void walkInto(const QString &fault, const std::function<void()> &prepare)
    {
        SCOPED_TRACE(fault.toStdString());
        if (road().start == Road::AtHome)
            signIn(road().account);
        standIn.clearCalls();
        prepare();
        walk(road());
        if (const QString &request = GetParam().request; !request.isEmpty()) {
            EXPECT_FALSE(standIn.calls(request).isEmpty()) << request.toStdString() << " is not asked for";
        }

        EXPECT_TRUE(dismissAll()) << "a dialog cannot be closed";
        EXPECT_THAT(leftovers(), testing::IsEmpty());
        standIn.clearScripts();
        standIn.setOn(StandIn::GATEWAYS, true);
        standIn.setOn(StandIn::MEDIA, true);
        silence({});
        reconnect();
        EXPECT_TRUE(leave()) << "the user cannot log out";
    }

    /// Walks the road with every server well, to its end.
    void walkFreely(const QString &gateway = {})
    {
        SCOPED_TRACE(gateway.toStdString());
        if (road().start == Road::AtHome)
            signIn(road().account);
        standIn.clearCalls();
        if (!gateway.isEmpty())
            standIn.setOn(gateway, false);
        EXPECT_TRUE(walk(road())) << "stopped before " << missed.toStdString();
        EXPECT_FALSE(isShown("messageLabel")) << text("messageLabel").toStdString();
        for (const QString &request : road().requests)
            EXPECT_FALSE(standIn.calls(request).isEmpty()) << request.toStdString() << " is not asked for";
        standIn.setOn(StandIn::GATEWAYS, true);
        reconnect();
        ASSERT_TRUE(dismissAll());
        ASSERT_TRUE(leave());
    }
};

TEST_P(FaultJourney, AfterEveryFaultTheUserCanGoOn)
{
    launch();
    if (const Fault *fault = GetParam().fault) {
        walkInto(fault->name, [&] {
            if (fault->warning)
                allowWarning(fault->warning);
            if (fault->script.silence)
                silence(GetParam().request);
            else
                standIn.script(GetParam().request, fault->script);
        });
    } else {
        walkFreely();
        // Nobody notices.
        walkFreely(StandIn::FIRST_GATEWAY);
        walkInto("the network is lost", [&] {
            standIn.setOn(StandIn::GATEWAYS, false);
            standIn.setOn(StandIn::MEDIA, false);
        });
        // And all is well again.
        walkFreely();
    }
}

INSTANTIATE_TEST_SUITE_P(MainRoads, FaultJourney, testing::ValuesIn(stretches()),
                         [](const testing::TestParamInfo<Stretch> &info) {
                             QString name = info.param.road.name;
                             if (info.param.fault)
                                 name += '_' + info.param.request + '_' + info.param.fault->name;
                             name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                             return (name.endsWith('_') ? name.chopped(1) : name).toStdString();
                         });

} // namespace
