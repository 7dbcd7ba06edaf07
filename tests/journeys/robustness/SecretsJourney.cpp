#include "Roads.h"

#include "base/storage/FileUtil.h"
#include "session/model/MainModel.h"
#include "session/vo/BaseUserVO.h"

#include <QDirIterator>

namespace {

class SecretsJourney : public RoadFixture, public testing::WithParamInterface<Road>
{
protected:
    /// Notes the secrets that are in use now.
    void noteSecrets()
    {
        if (const auto user = MainModel::instance()->user(); user && !user->token.isEmpty())
            secrets.insert(user->token);
        if (QQuickItem *created = find("newPassword"); created && created->isVisible())
            secrets.insert(property(created, "value").toString());
        secrets.remove(QString());
    }

    /// Fails for each secret that the text holds as it is or in base 64.
    void expectNoSecretIn(const QByteArray &contents, const QString &where) const
    {
        for (const QString &secret : secrets) {
            const QByteArray bytes = secret.toUtf8();
            EXPECT_FALSE(contents.contains(bytes) || contents.contains(bytes.toBase64(QByteArray::OmitTrailingEquals)))
                << where.toStdString() << " holds " << secret.toStdString();
        }
    }

    QSet<QString> secrets{StandIn::PASSWORD};
};

TEST_P(SecretsJourney, AfterTheRoadNoPasswordOrTokenIsInALogOrReadableInTheDataFolder)
{
    const Road &road = GetParam();
    launch();
    // The password is remembered, in the one store that may hold it.
    submitLogin("coach");
    ASSERT_TRUE(isReachable("yesButton"));
    tap("yesButton");
    noteSecrets();
    ASSERT_TRUE(leave());

    // A fresh start begins a fresh log, so the log is read before the road and after it.
    expectNoSecretIn(logText().toUtf8(), "The log");
    EXPECT_TRUE(walk(road)) << "stopped before " << missed.toStdString();
    noteSecrets();
    expectNoSecretIn(logText().toUtf8(), "The log");
    ASSERT_TRUE(dismissAll());
    ASSERT_TRUE(leave());
    restart();
    EXPECT_GE(secrets.size(), 2);

    int files = 0;
    for (QDirIterator file(dataDirectory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();
         ++files) {
        const QString path = file.next();
        expectNoSecretIn(FileUtil::readFile(path).value_or(QByteArray()), path);
    }
    EXPECT_GE(files, 5);
}

INSTANTIATE_TEST_SUITE_P(MainRoads, SecretsJourney, testing::ValuesIn(mainRoads()),
                         [](const testing::TestParamInfo<Road> &info) { return info.param.name; });

} // namespace
