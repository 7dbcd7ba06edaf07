/*
 * Maps a raw record to a notification and decides how it is shown. The property table names the
 * fields and gives "message" a parser of its own, while the message type selects the icon, the
 * announcement style and the links that are stripped from the body.
 */
#include "features/home/vo/FeedMessageVO.h"

#include "base/reflections/Json.h"

#include <QHash>
#include <QRegularExpression>

namespace {

constexpr int TRAINING_DAY_TYPE = 1;
constexpr int ANNOUNCEMENT_TYPE = 23;

MessageVO parseMessage(const Value &raw)
{
    // The message is JSON text inside the record, so it is parsed a second time. Text that does
    // not parse is replaced by an empty Value.
    const Value message = Json::parse(raw["message"].toString().toUtf8()).value_or(Value());
    return {message["heading"].toString(), message["body"].toString()};
}

QString deleteLinks(QString body, const QString &kind)
{
    // The match is as short as possible, so with two links in a body each ends at its own closing
    // tag. Only the link's text is kept.
    const QRegularExpression anchor("<a href='event:" + kind + "'>(.*?)</a>",
                                    QRegularExpression::CaseInsensitiveOption);
    return body.replace(anchor, "\\1");
}

} // namespace

bool FeedMessageVO::isAnnouncement() const
{
    return messageType == ANNOUNCEMENT_TYPE;
}

QString FeedMessageVO::iconName() const
{
    static const QHash<int, QString> icons{
        {TRAINING_DAY_TYPE, "event_available"},
        {3, "emoji_events"},
        {9, "assignment"},
        {10, "event_busy"},
        {12, "assignment"},
        {ANNOUNCEMENT_TYPE, "campaign"},
    };
    // A missing type is NaN, which converts to 0, is not in the table and gets the default icon.
    return icons.value(Ecma::toInt32(messageType), "notifications_none");
}

QString FeedMessageVO::displayBody() const
{
    const QString body = linksEnabled ? message.body : deleteLinks(message.body, "USER_REFERENCE");
    // A training day message loses its day links even when links to trainees are enabled.
    return messageType == TRAINING_DAY_TYPE ? deleteLinks(body, "TRAINING_DAY_REFERENCE") : body;
}

const Properties &FeedMessageVO::properties() const
{
    static const Properties table{
        {"date", &FeedMessageVO::date},           {"message", &FeedMessageVO::message, parseMessage},
        {"messageId", &FeedMessageVO::messageId}, {"messageType", &FeedMessageVO::messageType},
        {"userId", &FeedMessageVO::userId},       {"status", &FeedMessageVO::status},
    };
    return table;
}
