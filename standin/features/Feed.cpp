// The notifications feed, told from the trainings that the caller may see.

#include "base/reflections/Json.h"
#include "servers/Services.h"
#include "world/History.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int PAGE_SIZE = 10;
// Applied to each message type separately, in feedOf().
constexpr int MOST_OF_A_TYPE = 12;

// The values go out as messageType and also form two digits of the message id, so they must stay
// below 100.
enum Type { DayTrained = 1, Completed = 3, QuestionnaireDue = 9, Stopped = 10, Created = 12, Announcement = 23 };
enum Status { Removed = 0, InFull = 1, OneLine = 2 };

struct Message
{
    int id = 0;
    Type type = Announcement;
    QDateTime date;
    QString heading;
    QString body;
};

/// What each user has done with each message, by role id and message id.
using Statuses = QHash<std::pair<int, int>, int>;

// Adds the news of one training, in the second person for the trainee and with a link on the name
// for the coach. Each body keeps a %1 for that name, which add() fills in last.
void addNews(QList<Message> &feed, const Training &training, bool isOwn)
{
    const QString who =
        isOwn ? "You" : QString("<a href='event:USER_REFERENCE'>%1</a>").arg(training.trainee->userName);
    const auto add = [&](Type type, QDate day, const QString &heading, const QString &body) {
        // Built from the training, the type and the day, so that a message has the same id in
        // every call and its stored status still finds it. Treatment 5, type 1 and a Julian day
        // ending in 60 give 50160.
        const int id = (training.treatmentId * 100 + type) * 100 + int(day.toJulianDay() % 100);
        // A fixed time for each training, from 9 to 17 hours: treatment 10 gets 10:10.
        const QTime time(9 + training.treatmentId % 9, training.treatmentId * 7 % 60);
        feed.append({id, type, QDateTime(day, time, Qt::UTC), heading, body.arg(who)});
    };

    add(Created, training.created, "New training ID", "%1 can now sign in and begin the first session.");
    if (training.questionnaireDue || training.status == Training::NotStarted)
        add(QuestionnaireDue, training.latestDate(), "Questionnaire due",
            "%1 will be asked a few questions before training.");

    const int days = training.trainedDays();
    if (training.isCanceled()) {
        add(Stopped, training.latestDate().addDays(3), "Training stopped",
            "%1 left the programme before the end of the plan.");
    } else if (training.isCompleted()) {
        // The sentence is filled in before it is joined to the leading "%1 ". Were they one
        // string, the first arg() would put the number of days where the name belongs.
        add(Completed, training.latestDate(), "Training completed",
            "%1 "
                + QString("finished all %1 days and raised the index from %2 to <b>%3</b>.")
                      .arg(days)
                      .arg(History::startIndex(training))
                      .arg(History::maxIndex(training)));
    } else {
        // The trainee sees up to six latest days, the coach just the last one. After 10 days that
        // is 5 to 10, or 10 alone; with no trained days the loop does not run.
        for (int day = std::max(1, days - (isOwn ? 5 : 0)); day <= days; ++day) {
            add(DayTrained, training.trainedDates.at(day - 1),
                QString("Day %1 of %2 done").arg(day).arg(training.daysInPlan()),
                "%1 "
                    + QString("finished <a href='event:TRAINING_DAY_REFERENCE'>day %1</a> with an index of <b>%2</b>.")
                          .arg(day)
                          .arg(History::index(training, day)));
        }
    }
}

QList<Message> feedOf(const Call &call)
{
    QList<Message> feed{
        {1, Announcement, onTheWire(call.world.today().addDays(-2)), "Planned maintenance on Sunday",
         "Training is unavailable from 06:00 to 07:00 while we update our servers. No results are lost."}};
    for (const Training &training : call.world.trainings()) {
        // Only a training ID can be followed as a link, so the named sample trainees stay out of their coach's feed.
        const bool isCoached = training.coach == call.user && training.trainee->userName.startsWith('u');
        if (isCoached || training.trainee == call.user)
            addNews(feed, training, training.trainee == call.user);
    }
    // Newest first; messages of the same moment stay in the order in which they were added.
    std::ranges::stable_sort(feed, std::greater(), &Message::date);

    QHash<Type, int> counts;
    // Relies on the sort above: counting from the newest, the messages dropped are the oldest of
    // their type. The counts are captured by reference, so they hold even if the predicate is
    // copied.
    feed.removeIf([&counts](const Message &message) { return ++counts[message.type] > MOST_OF_A_TYPE; });
    return feed;
}

Value getFeedMessages(const Call &call, const Statuses &statuses)
{
    ValueList rows;
    for (const Message &message : feedOf(call)) {
        // A message that its reader has not shortened is read in full, figure and all.
        const int status = statuses.value({call.user->roleId, message.id}, InFull);
        if (status == Removed)
            continue;
        // Heading and body travel as JSON text inside one field, not as a nested record.
        const QByteArray text = Json::stringify(Record{{"heading", message.heading}, {"body", message.body}});
        rows.append(Record{{"messageId", message.id},
                           {"messageType", int(message.type)},
                           {"date", message.date},
                           {"message", QString::fromUtf8(text)},
                           {"userId", call.user->userName},
                           {"status", status}});
    }
    // Pages count from 1, and anything lower is taken as 1. Page 3 skips 20 rows, and a page past
    // the end is empty. Removed messages are already gone, so they leave no gaps in a page.
    return rows.mid(qsizetype(std::max(call.arg(2).toInt(), 1) - 1) * PAGE_SIZE, PAGE_SIZE);
}

void serve(Services &services)
{
    // Shared by the two methods below, which keep it alive; it is held in memory and starts empty
    // with each run.
    const auto statuses = std::make_shared<Statuses>();
    services.addMethod("get_feed_messages", Services::Access::User,
                       [statuses](const Call &call) { return getFeedMessages(call, *statuses); });
    services.addMethod("set_feed_message_status", Services::Access::User, [statuses](const Call &call) {
        statuses->insert({call.user->roleId, call.arg(0).toInt()}, call.arg(1).toInt());
        return DONE;
    });
}

const Feature feature(serve);

} // namespace
