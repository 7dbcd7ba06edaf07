#include "support/RequestTest.h"

#include "base/util/CallScope.h"
#include "session/net/HttpClient.h"

#include <QNetworkReply>

using testing::IsEmpty;

namespace {

class HttpClientTest : public RequestTest
{
protected:
    QString url(const QString &file) const { return standIn.settings().mediaServerUrl + file; }

    // Fetches an address and blocks until it has settled. The handler writes to a local by
    // reference, so the wait must come before the return.
    HttpResponse get(const QString &address)
    {
        HttpResponse response;
        HttpClient::instance()->get(address, scope.renew(), [&](const HttpResponse &answer) { response = answer; });
        settle();
        return response;
    }

    CallScope scope;
};

} // namespace

TEST_F(HttpClientTest, AnUntrustedCertificateFailsTheCall)
{
    AppSettings settings = standIn.settings();
    // Without the authority the server's certificate cannot be verified, so the connection ends
    // before a call is recorded.
    settings.certificateAuthority.clear();
    restart(settings);

    EXPECT_EQ(run(CommandEvent::GET_LANGUAGES, 4)->heard, FAILED);
    EXPECT_THAT(standIn.calls(), IsEmpty());
}

TEST_F(HttpClientTest, AWrongHostNameFailsTheCall)
{
    AppSettings settings = standIn.settings();
    // The same machine is reached under another name while the authority stays configured, which
    // leaves the host name as the reason for the failure.
    settings.serverUrls.replaceInStrings("127.0.0.1", "localhost");
    restart(settings);

    EXPECT_EQ(run(CommandEvent::GET_LANGUAGES, 4)->heard, FAILED);
    EXPECT_THAT(logText(), HasText("host name"));
    EXPECT_THAT(standIn.calls("get_languages"), IsEmpty());
}

TEST_F(HttpClientTest, ARedirectIsFollowedOnlyOnTheSameServer)
{
    standIn.script("/target", {.body = "here"});
    standIn.script("/near", {.status = 307, .headers = {{"location", url("target")}}});
    standIn.script("/far", {.status = 307, .headers = {{"location", standIn.settings().wendrelServerUrl + "target"}}});

    EXPECT_EQ(get(url("near")).body, "here");
    EXPECT_FALSE(get(url("far")).ok);
    // One entry means that the near redirect was followed and the far one never reached the other
    // server's "/target".
    EXPECT_EQ(serversAsked("/target"), QStringList{StandIn::MEDIA});
}

TEST_F(HttpClientTest, ARequestEndsUnheardWithItsContextOrWithTheApp)
{
    standIn.script("/slow", {.silence = true});
    const auto unheard = [](const HttpResponse &) { ADD_FAILURE() << "The handler ran"; };

    HttpClient::instance()->get(url("slow"), scope.context(), unheard);
    // The scope may be reset only after the call has arrived; otherwise the test might cancel a
    // request that was never sent.
    waitForCalls("/slow", 1);
    scope.reset();
    EXPECT_EQ(HttpClient::instance()->requestsInFlight(), 0);
    // Letting the whole timeout pass shows that the dropped request does not report a late failure
    // either.
    pass(HttpClient::TRANSFER_TIMEOUT);

    HttpClient::instance()->get(url("slow"), scope.context(), unheard);
    waitForCalls("/slow", 2);
    restart(standIn.settings());
}

TEST_F(HttpClientTest, AHandlerMayDestroyItsOwnContext)
{
    bool ran = false;
    HttpClient::instance()->get(url("crossdomain.xml"), scope.context(), [&](const HttpResponse &) {
        // This destroys the context while its own handler is still running, which the client has
        // to survive.
        scope.reset();
        ran = true;
    });
    settle();
    EXPECT_TRUE(ran);
}

TEST_F(HttpClientTest, AStreamThatWaitsForItsReaderHasNotStalled)
{
    constexpr int size = 1 << 20;
    standIn.script("/film", {.body = QByteArray(size, 'x')});
    QNetworkReply *reply = HttpClient::instance()->stream(QNetworkRequest(url("film")), scope.context());
    // The buffer holds 1,048,576 / 16 = 65,536 bytes. Once it is full the transfer pauses for the
    // reader, and three timeouts in that state must not abort it.
    reply->setReadBufferSize(size / 16);
    waitUntil([&] { return reply->bytesAvailable() >= size / 16; });
    clock().advance(3 * HttpClient::TRANSFER_TIMEOUT);

    qsizetype received = 0;
    waitUntil([&] {
        // Reading makes room for more data, so it has to happen inside the wait. It also precedes
        // the finished check, so the last pass collects what is left.
        received += reply->readAll().size();
        return reply->isFinished();
    });
    EXPECT_TRUE(HttpClient::succeeded(*reply));
    EXPECT_EQ(received, size);
}
