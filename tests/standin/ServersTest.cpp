#include "base/reflections/Json.h"
#include "support/Printers.h"
#include "support/StandIn.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTest>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

class ServersTest : public testing::Test
{
protected:
    QString media(const QString &path) const { return standIn.settings().mediaServerUrl + path; }

    /// A request that runs while the test goes on.
    QNetworkReply *get(const QString &path)
    {
        QNetworkRequest request(media(path));
        QSslConfiguration trust = request.sslConfiguration();
        trust.setCaCertificates(QSslCertificate::fromData(standIn.settings().certificateAuthority));
        request.setSslConfiguration(trust);
        // The reply is a child of `network` and goes with it, so no test deletes one.
        return network.get(request);
    }

    // Runs the event loop until the reply ends. After 30 seconds it notes a failure but still
    // returns the reply, so the caller's own checks run as well.
    static QNetworkReply *finished(QNetworkReply *reply)
    {
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000));
        return reply;
    }

    // Declared before `network` and so destroyed after it: requests still open at the end of a
    // test are dropped while their server is there.
    StandIn standIn;
    QNetworkAccessManager network;
};

TEST_F(ServersTest, GivesEveryLoginCode)
{
    const QString right = StandIn::PASSWORD;
    // "Coach" with a capital must log in too, and an empty name, an empty password and both empty
    // each have a code of their own.
    const std::tuple<QString, QString, int> cases[] = {
        {"Coach", right, 101},    {"test", "lamp47", 101},    {"nobody", right, 102},  {"expired", right, 103},
        {"coach", "wrong", 104},  {"twoclinics", right, 105}, {"refused", right, 106}, {"online", right, 107},
        {"badtoken", right, 108}, {"", right, 109},           {"coach", "", 110},      {"", "", 111},
    };
    for (const auto &[userName, password, code] : cases)
        EXPECT_EQ(standIn.call("get_login_info", {4, userName, password, 0})["loginCode"], code)
            << qPrintable(userName);

    // With 0 as the last argument `loginInfo` is a list to choose from; with the `roleid` of an
    // entry it is the one user, whose parent organisation must be the entry chosen.
    const Value second = standIn.call("get_login_info", {4, "twoclinics", right, 0})["loginInfo"].at(1);
    const Value user = standIn.call("get_login_info", {4, "twoclinics", right, second["roleid"]})["loginInfo"];
    EXPECT_EQ(user["parentOrgName"], second["name"]);
    EXPECT_EQ(standIn.logIn("newcoach")["langCode"], "");
}

TEST_F(ServersTest, ChecksTokenGatewayPathAndOwner)
{
    const Value coach = standIn.logIn("coach");
    const Value trainee = standIn.logIn("trainee");
    // Logs the same account in again, so the next line shows that the token of the first login
    // still holds.
    standIn.logIn("coach");
    EXPECT_EQ(standIn.call("renew_token", {coach["token"]}, coach), 101);

    const std::pair<QString, Value> denied[] = {
        {"get_products", Value()},
        {"get_products", trainee},
        {"get_languages", coach},
        {"renew_token", Record{{"roleType", 2}, {"token", "made up"}}},
        {"renew_token", Record{{"roleType", 2}, {"token", trainee["token"]}}},
    };
    for (const auto &[method, user] : denied)
        EXPECT_EQ(standIn.call(method, {}, user)["code"], "Denied") << qPrintable(method);
    // This refusal is known by its `errorDetails` field, not by the code "Denied", so it stands
    // outside the table.
    EXPECT_TRUE(standIn.call("get_zrt_data", {"graduate"}, trainee).contains("errorDetails"));

    // This server takes the token from the JSON body. The path is unknown to it on purpose: an
    // issued token gets an empty object there, a made-up one an error.
    const auto post = [this](const Value &token) {
        return standIn
            .fetch(standIn.settings().wendrelServerUrl + "wendrel/unknown/", Json::stringify(Record{{"token", token}}))
            .body;
    };
    EXPECT_EQ(post(trainee["token"]), "{}");
    EXPECT_TRUE(post("made up").contains("errorDetails"));
}

TEST_F(ServersTest, ServesRanges)
{
    const QByteArray file = standIn.fetch(media("crossdomain.xml")).body;
    // Both ends of a range count, so "2-5" is four bytes. An end past the file is cut to its size,
    // while a start past it gives 416. The file must therefore be longer than 10 bytes and shorter
    // than 9999.
    const std::tuple<QByteArray, int, QByteArray> cases[] = {
        {"2-5", 206, file.mid(2, 4)}, {"10-", 206, file.mid(10)}, {"-3", 206, file.right(3)},
        {"0-9999", 206, file},        {"9999-", 416, ""},
    };
    for (const auto &[range, status, body] : cases) {
        const auto response = standIn.fetch(media("crossdomain.xml"), {}, "Range: bytes=" + range + "\r\n");
        EXPECT_EQ(response.status, status) << range.data();
        EXPECT_EQ(response.body, body) << range.data();
    }
    EXPECT_EQ(standIn.fetch(media("missing.txt")).status, 404);
}

TEST_F(ServersTest, UsesUpScriptsInOrderAndListsTheCalls)
{
    // The "*" script comes first and yet answers last, since scripts for the name itself go before
    // it. Those are used up in the order they were added: "first" twice, then "second" once, then
    // the date. "elsewhere" is tied to the other gateway and never answers here.
    const Value date = QDateTime::fromSecsSinceEpoch(1'500'000'000);
    standIn.script("*", {.value = date});
    standIn.script("ping", {.value = "elsewhere", .server = StandIn::SECOND_GATEWAY, .times = 1});
    standIn.script("ping", {.errorDetails = "first", .server = StandIn::GATEWAYS, .times = 2});
    standIn.script("ping", {.fault = "second", .times = 1});

    EXPECT_EQ(standIn.call("ping", {})["errorDetails"], "first");
    EXPECT_EQ(standIn.call("ping", {})["errorDetails"], "first");
    EXPECT_EQ(standIn.call("ping", {})["description"], "second");
    EXPECT_EQ(standIn.call("ping", {}), date);

    // Without this the "*" script would go on answering, and the four calls above would be counted
    // below.
    standIn.clearScripts();
    standIn.clearCalls();
    // A date, a null, a fraction and an empty text must each come back from the record as they
    // were sent.
    const ValueList args{date, nullptr, 1.5, ""};
    EXPECT_EQ(standIn.call("ping", args), 101);
    const QList<StandIn::Call> calls = standIn.calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].path, "/ntgw/");
    EXPECT_EQ(calls[0].args, args);
    EXPECT_TRUE(calls[0].credentials.isUndefined());
}

TEST_F(ServersTest, SendsLateSlowAndBrokenAnswers)
{
    // At 20000 bytes a second, 3000 bytes take 150 ms, and the late answer waits 100 ms, so both
    // must pass the 90 ms asked for below.
    const QByteArray body(3000, 'x');
    standIn.script("/late", {.body = body, .delay = 100ms});
    standIn.script("/slow", {.body = body, .bytesPerSecond = 20000});
    standIn.script("/cut", {.body = body, .cutOff = true});
    standIn.script("/held", {.body = body, .hold = true});
    standIn.script("/silent", {.silence = true});
    QNetworkReply *held = get("held");
    QNetworkReply *silent = get("silent");
    // Both must have arrived before any other request goes out, or the count would pass 2.
    ASSERT_TRUE(QTest::qWaitFor([this] { return standIn.calls().size() == 2; }, 30000));

    for (const char *path : {"late", "slow"}) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        EXPECT_EQ(finished(get(path))->readAll(), body) << path;
        EXPECT_GE(stopwatch.elapsed(), 90) << path;
    }
    EXPECT_EQ(finished(get("cut"))->error(), QNetworkReply::RemoteHostClosedError);

    // Three other requests have ended by now, so a held answer does not block the rest.
    EXPECT_FALSE(held->isFinished());
    // Only the held answer counts as released; the silent one stays unanswered to the end.
    EXPECT_EQ(standIn.release(), 1);
    EXPECT_EQ(finished(held)->readAll(), body);
    EXPECT_FALSE(silent->isFinished());
}

TEST_F(ServersTest, SwitchesTheMediaServerOffAndOn)
{
    // The first pass switches on a server that is already on, which must change nothing.
    for (const bool on : {true, false, true}) {
        standIn.setOn(StandIn::MEDIA, on);
        EXPECT_EQ(finished(get("crossdomain.xml"))->error() == QNetworkReply::NoError, on);
    }
}

} // namespace
