/*
 * Tests how the records of a reply become tracks with typed resources, and how a resource's enable
 * state is derived. The helpers build a raw resource, wrap a list of them in one guided track
 * through TrackVO::createTracks, and collect the enable states in order. An enable state depends
 * on the neighbours in the track as well as on the resource's own status, so those cases are
 * checked on whole lists. A record that cannot be mapped surfaces as a MappingError from the same
 * path.
 */
#include "base/reflections/Json.h"
#include "features/questionnaire/vo/QuizQuestions.h"
#include "features/resources/vo/TrackVO.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// An undefined status leaves the key out of the record altogether, which is how a reply without a
// status looks.
Value resource(int id, const Value &status, const char *type = "download")
{
    Record record{{"resourceId", id}, {"resourceType", type}};
    if (!status.isUndefined())
        record.set("resourceStatus", status);
    return record;
}

std::shared_ptr<TrackVO> trackOf(const ValueList &resources)
{
    return TrackVO::createTracks(ValueList{Record{{"trackType", "guided"}, {"resources", resources}}}).at(0);
}

QStringList enableStates(const TrackVO &track)
{
    QStringList states;
    for (const auto &each : track.resources())
        states.append(each->enableState());
    return states;
}

} // namespace

TEST(ResourceRecords, EnableStatesFollowTheFirstLockedResource)
{
    // The first locked resource splits the track. In the third case it stands at index 2 and
    // becomes FIRST_DISABLED, the one before it LAST_ENABLED, and the next locked one DISABLED,
    // while the unlocked one after them is plainly ENABLED. With nothing locked there is no
    // LAST_ENABLED, and a missing status counts as enabled.
    const struct
    {
        ValueList statuses;
        QStringList states;
    } cases[] = {
        {{"unlocked", "active", Value()}, {"ENABLED", "ENABLED", "ENABLED"}},
        {{"locked", "locked", "locked"}, {"FIRST_DISABLED", "DISABLED", "DISABLED"}},
        {{"unlocked", "unlocked", "locked", "locked", "unlocked"},
         {"ENABLED", "LAST_ENABLED", "FIRST_DISABLED", "DISABLED", "ENABLED"}},
    };
    for (const auto &[statuses, states] : cases) {
        ValueList resources;
        for (const Value &status : statuses)
            resources.append(resource(int(resources.size()), status));
        const auto track = trackOf(resources);
        EXPECT_EQ(enableStates(*track), states);
        EXPECT_TRUE(track->allDataLoaded());
    }
}

TEST(ResourceRecords, EachKindBecomesItsOwnRecord)
{
    // The time of 1999 ms becomes second 1. In the quiz, the presence of the options key decides
    // the kind of question: the second entry lacks it and becomes a free-text question.
    const Value cue = Record{
        {"cuePointId", 7},
        {"timeMs", 1999},
        {"quiz", ValueList{Record{{"questionId", 1}, {"options", ValueList{"a", "b"}}}, Record{{"questionId", 2}}}}};
    const auto track = trackOf({
        Record{{"resourceId", 1},
               {"resourceType", "video"},
               {"videoUrl", "https://m/v.mp4"},
               {"cuePoints", ValueList{cue}}},
        Record{{"resourceId", 2},
               {"resourceType", "questionnaire"},
               {"questionnaire", ValueList{Record{{"questionId", 3}, {"options", ValueList()}}}}},
        Record{{"resourceId", 3}, {"resourceType", "swf"}, {"swfUrl", "https://m/module.qml"}},
        Record{{"resourceId", 4}, {"resourceType", "download"}},
        Record{{"resourceId", 5}, {"resourceType", "training"}, {"trainingUsername", "t"}, {"trainingProductId", 12}},
        Record{{"resourceId", 6}, {"resourceType", "video"}},
    });

    const auto &resources = track->resources();
    ASSERT_EQ(resources.size(), 6);
    // The cast gives null for a record of another class, so it checks which kind the type text was
    // mapped to.
    const auto video = std::dynamic_pointer_cast<VideoResourceVO>(resources[0]);
    ASSERT_TRUE(video);
    ASSERT_EQ(video->cuePoints.size(), 1);
    EXPECT_EQ(video->cuePoints[0].begin, 1) << "the fraction of a second is dropped";
    EXPECT_TRUE(std::dynamic_pointer_cast<OptionsQuestionVO>(video->cuePoints[0].quiz.at(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<FreeTextQuestionVO>(video->cuePoints[0].quiz.at(1)));

    const auto quiz = std::dynamic_pointer_cast<QuestionnaireResourceVO>(resources[1]);
    ASSERT_TRUE(quiz);
    const auto options = std::dynamic_pointer_cast<OptionsQuestionVO>(quiz->questionnaire.at(0));
    ASSERT_TRUE(options) << "an empty list of options still makes a multiple-choice question";
    EXPECT_TRUE(options->options.isEmpty());
    EXPECT_TRUE(options->correctIndexes.isEmpty());

    EXPECT_EQ(std::dynamic_pointer_cast<ModuleResourceVO>(resources[2])->swfUrl, "https://m/module.qml");
    EXPECT_TRUE(std::dynamic_pointer_cast<DownloadResourceVO>(resources[3]));
    const auto training = std::dynamic_pointer_cast<TrainingResourceVO>(resources[4]);
    EXPECT_EQ(training->trainingUsername, "t");
    EXPECT_EQ(training->trainingProductId, 12);
    // A video without the cuePoints key gets an empty list and does not fail.
    EXPECT_TRUE(std::dynamic_pointer_cast<VideoResourceVO>(resources[5])->cuePoints.isEmpty());
    EXPECT_EQ(resources[1]->toString(), "resourceId: 2, is QuestionnaireResourceVO: true");
}

TEST(ResourceRecords, AResourceOfNoKnownKindFailsTheWholeReply)
{
    // Type names are matched by case: "video" is known, but "Video" is not. A missing type fails
    // too, with a shorter message.
    const struct
    {
        Value resource;
        const char *error;
    } cases[] = {
        {Record{{"resourceId", 1}, {"resourceType", "Video"}}, "Error during parsing item. Items type is unknown. "},
        {Record{{"resourceId", 1}}, "Error during parsing item. "},
    };
    for (const auto &[record, error] : cases) {
        try {
            // A valid resource stands before the bad one, to show that what was already mapped is
            // not returned.
            trackOf({resource(0, "unlocked"), record});
            ADD_FAILURE() << "no error";
        } catch (const MappingError &failure) {
            // Compares the characters and not the pointers; the space at the end belongs to the
            // message.
            EXPECT_STREQ(failure.what(), error);
        }
    }
}

TEST(ResourceRecords, AStatusChangeIsAnnouncedWithTheNewStatus)
{
    // The track is held for the whole test because it keeps the resource alive whose signal is
    // being heard.
    const auto track = trackOf({resource(1, "locked")});
    QStringList heard;
    QObject::connect(track->resources()[0].get(), &BaseResourceVO::statusChange,
                     [&](const QString &status) { heard.append(status); });
    track->resources()[0]->setResourceStatus("unlocked");
    EXPECT_THAT(heard, ElementsAre("unlocked"));
    EXPECT_FALSE(track->resources()[0]->isLocked());
}
