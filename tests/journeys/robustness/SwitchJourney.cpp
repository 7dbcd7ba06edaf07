/*
 * Walks each road that starts at home twice on one device, first as the road's own account and
 * then as another, and checks that nothing telling of the first user shows or is sent for the
 * second. The marks of the first user are read while they are still signed in, then the dialogs
 * are closed and the user logs out. After the second walk, marks that both users share or that are
 * plain words of the app are dropped, and the rest is sought in the shown texts and the recorded
 * requests.
 */
#include "Roads.h"

#include "features/details/model/TrainingModel.h"
#include "session/model/MainModel.h"
#include "session/vo/BaseUserVO.h"

#include <QRegularExpression>

namespace {

/// Who signs in after the road's own account, on the same device.
QString nextUser(const Road &road)
{
    if (road.nextAccount)
        return road.nextAccount;
    // The Latin-1 wrapper compares the characters and not the pointers. A road of "coach" is
    // walked next by "twoclinics", one of "trainee" by "graduate".
    return road.account == QLatin1String("coach") ? "twoclinics" : "graduate";
}

QList<Road> roadsFromHome()
{
    // A copy, so that `removeIf` leaves the shared list whole. The second walk begins after
    // `signIn`, where a road from the form could not start.
    QList<Road> roads = mainRoads();
    roads.removeIf([](const Road &road) { return road.start != Road::AtHome; });
    return roads;
}

class SwitchJourney : public RoadFixture, public testing::WithParamInterface<Road>
{
protected:
    /// What tells the signed-in user and their trainees apart from anybody else's.
    QStringList marks() const
    {
        // Needs a signed-in user, so call it before `leave`.
        const auto user = MainModel::instance()->user();
        QStringList marks{user->name, user->email, user->token};
        for (const TrainingVO &training : TrainingModel::instance()->trainingsList())
            marks << training.userName;
        // A trainee sees their own training, which is in no list.
        marks << TrainingModel::instance()->extendedTrainingInfo()->trainingData().userName;
        if (QQuickItem *created = find("newUserName"))
            marks << property(created, "value").toString();
        // An empty mark would match an empty text, and so accuse any blank field.
        marks.removeAll(QString());
        return marks;
    }

    /// Every text that shows, with the items that show it.
    QList<std::pair<QString, QString>> shownTexts() const
    {
        QList<std::pair<QString, QString>> texts;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            // Ends the descent too, as the children of a hidden or fully transparent item do not
            // show either.
            if (!item->isVisible() || item->opacity() == 0)
                return;
            for (const char *name : {"text", "value"}) {
                if (const QVariant text = item->property(name); text.typeId() == QMetaType::QString)
                    texts.append({item->objectName(), text.toString()});
            }
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(window()->contentItem());
        return texts;
    }

    /// Whether the app's own texts hold the mark as a word, as they hold a login such as "trainee".
    bool isAWordOfTheApp(const QString &mark) const
    {
        // Fetched once and kept, as the question comes up for each mark.
        if (m_texts.isEmpty()) {
            for (const Value &row : standIn.call("get_string_array", {"en-US"}).elements())
                m_texts << row["translated"].toString();
        }
        return std::ranges::any_of(m_texts, [&](const QString &text) { return mentions(text, mark); });
    }

    static bool mentions(const QString &text, const QString &mark)
    {
        // "trainee" is found in "Hello, trainee!" but not in "trainees". The escape keeps the dots
        // of an email address literal.
        return text.contains(QRegularExpression("(^|\\W)" + QRegularExpression::escape(mark) + "($|\\W)"));
    }

private:
    mutable QStringList m_texts;
};

TEST_P(SwitchJourney, NothingOfTheFirstUserShowsOrIsSentForTheNext)
{
    const Road &road = GetParam();
    launch();
    ASSERT_TRUE(walk(road)) << "stopped before " << missed.toStdString();
    QStringList first = marks();
    const QString firstToken = MainModel::instance()->user()->token;
    ASSERT_TRUE(dismissAll());
    ASSERT_TRUE(leave());

    signIn(nextUser(road));
    // Leaves out the requests of signing in, so that those checked below come from the walk.
    standIn.clearCalls();
    ASSERT_TRUE(walk(road)) << "stopped before " << missed.toStdString();
    for (const QString &own : marks())
        first.removeAll(own);
    first.removeIf([this](const QString &mark) { return isAWordOfTheApp(mark); });
    // With no mark left, the loops below would pass without comparing anything.
    ASSERT_FALSE(first.isEmpty());

    for (const auto &[item, text] : shownTexts()) {
        for (const QString &mark : first)
            EXPECT_FALSE(mentions(text, mark)) << item.toStdString() << " shows " << mark.toStdString();
    }
    const QList<StandIn::Call> calls = standIn.calls();
    EXPECT_FALSE(calls.isEmpty());
    for (const StandIn::Call &call : calls) {
        // The credentials are not among the arguments, so the old token is looked for here by
        // itself.
        EXPECT_NE(call.credentials, Value(firstToken)) << call.method.toStdString();
        const QString sent = QString::fromStdString(testing::PrintToString(call.args));
        for (const QString &mark : first)
            EXPECT_FALSE(mentions(sent, mark)) << call.method.toStdString() << " sends " << mark.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(MainRoads, SwitchJourney, testing::ValuesIn(roadsFromHome()),
                         [](const testing::TestParamInfo<Road> &info) { return info.param.name; });

} // namespace
