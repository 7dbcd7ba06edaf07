// The resource centre: a guided track and a library for each curriculum, what each user has done of them, the
// answers given in its quizzes, and the sample module that the media server serves.

#include "servers/Services.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <memory>

namespace {

// Kept without a leading slash, because recordOf appends it straight to the media URL while serve
// puts a '/' before it to register the file. Both use this one constant, so the address sent out
// and the file served stay in step.
constexpr QLatin1StringView MODULE_PATH{"resources/modules/span-game.qml"};
/// The video file, which is made when the stand-in is built.
constexpr QLatin1StringView VIDEO_PATH{"resources/videos/focus.mp4"};

// Answers are stored by question id alone, without the quiz they came from, so an id must not be
// reused for a different question in another quiz.
struct Question
{
    int id;
    const char *text;
    QStringList options; ///< None for a question answered in words.
    // Zero-based positions in options: {0, 2} on question 12 marks "A short break" and "Enough
    // sleep". It is empty for free-text questions and for those that ask an opinion, such as 21,
    // where no option counts as right.
    QList<int> correct;
};

// The id needs to be unique only within one video, since quizstart looks it up among the cue
// points of the resource it was given.
struct CuePoint
{
    int id;
    // In milliseconds, so 20'000 is twenty seconds.
    int timeMs;
    const char *label;
    QList<Question> quiz;
};

// The type decides which of the other fields recordOf reads: questions for a questionnaire,
// cuePoints for a video, neither for the rest. Ids must differ across both tracks, because
// progress and statuses are keyed by the id alone.
struct Resource
{
    int id;
    QLatin1StringView type;
    const char *header;
    const char *body;
    QList<Question> questions{};
    QList<CuePoint> cuePoints{};
};

struct Track
{
    QLatin1StringView type;
    const char *header;
    QList<Resource> resources;
};

const QList<Question> WELCOME_CHECK{
    {11, "How many sessions does a training have?", {"5", "25", "100"}, {1}},
    {12, "Which of these help you keep your focus?", {"A short break", "Music with lyrics", "Enough sleep"}, {0, 2}},
    {13, "What would you like to get better at?"},
};

const QList<Question> HALFWAY_CHECK{
    {21, "How do the sessions feel now?", {"Too easy", "About right", "Too hard"}, {}},
    {22, "What helps you to start a session on time?"},
};

const QList<Question> LIBRARY_QUIZ{
    {31, "Working memory holds information for…", {"a few seconds", "a few days", "a lifetime"}, {0}},
    {32, "When is the best time of day to train?", {"When you are rested", "Right before bed"}, {0}},
    {33, "Which exercise did you like best, and why?"},
};

// Three videos share these cue points, and with them the question ids, so an answer given to
// question 41 in video 101 also comes back as an old answer in 106 and 201.
const QList<CuePoint> FOCUS_CUES{
    {1,
     20'000,
     "Breaks",
     {{41, "How long should a break between sessions be?", {"At least an hour", "No break"}, {0}}}},
    {2, 60'000, "Sleep", {{42, "What is the video's advice for the evening?", {"Train late", "Sleep well"}, {1}}}},
};

using namespace Qt::StringLiterals;
// These strings are sent to the client as resourceType and are also what recordOf branches on, so
// a new type needs a branch there as well.
constexpr auto VIDEO = "video"_L1, QUIZ = "questionnaire"_L1, MODULE = "swf"_L1, DOWNLOAD = "download"_L1,
               TRAINING = "training"_L1;

// The order of the resources matters on the guided track, where statuses opens them one after
// another. In the library it only sets the order in which they are listed.
const QList<Track> TRACKS{
    {"guided"_L1,
     "Your first weeks",
     {
         {101, VIDEO, "Welcome", "How the training works and what it does for you", {}, FOCUS_CUES},
         {102, QUIZ, "What did you learn?", "Three short questions about the training", WELCOME_CHECK},
         {103, MODULE, "Span game", "Practise holding a row of digits in mind"},
         {104, DOWNLOAD, "Tips for every day", "A leaflet with ideas for home and school"},
         {105, TRAINING, "Today's session", "Start a session of your training"},
         {106, VIDEO, "Keeping focus", "Why breaks and sleep matter", {}, FOCUS_CUES},
         {107, QUIZ, "Halfway check", "Tell us how the training is going", HALFWAY_CHECK},
     }},
    {"resourceCenter"_L1,
     "Library",
     {
         {201, VIDEO, "The science behind it", "What researchers know about working memory", {}, FOCUS_CUES},
         {202, QUIZ, "Memory facts", "Test what you know in three questions", LIBRARY_QUIZ},
         {203, MODULE, "Span game", "Play again whenever you like"},
         {204, DOWNLOAD, "Guide for parents", "How to support a child through the training"},
         {205, DOWNLOAD, "Guide for teachers", "How the training fits into a school week"},
         {206, TRAINING, "Extra session", "Train once more today"},
     }},
};

/// What one user has done, and answered, so far.
struct Progress
{
    // Holds resource ids; reporting the same resource as done again changes nothing.
    QSet<int> done;
    // Keyed by question id. The value is kept in the form in which it arrived, either the chosen
    // indexes or the text, and is handed back unchanged by oldAnswers.
    QHash<int, Value> answers;
};

using Progresses = QHash<QString, Progress>;

// Any curriculum type other than "trainee" is treated as a coach's.
bool isTrainee(const Call &call)
{
    return call.args["curriculumType"].toString() == "trainee";
}

/// A coach's curriculum has no training sessions of its own.
QList<Resource> resourcesOf(const Track &track, const Call &call)
{
    // A copy, since the filter below must not remove anything from the shared track.
    QList<Resource> resources = track.resources;
    if (!isTrainee(call))
        resources.removeIf([](const Resource &resource) { return resource.type == TRAINING; });
    return resources;
}

/// Done is shown in the accent; on the guided track the first one not done is open, and the rest are locked.
Record statuses(const Call &call, const Progress &progress)
{
    Record statuses;
    for (const Track &track : TRACKS) {
        // True until the first resource not done has been met; std::exchange hands out the old
        // value and clears it in one step. With 101 and 103 done, 102 takes the true and stays
        // unlocked, 103 is active, and 104 finds false and is locked. Done resources are tested
        // first and so never use it up.
        bool reachable = true;
        // Going through the filtered list keeps a resource that the user cannot see from holding
        // up the track: for a coach, 106 follows directly after 104.
        for (const Resource &resource : resourcesOf(track, call)) {
            QString status = "unlocked";
            if (progress.done.contains(resource.id))
                status = "active";
            else if (track.type == "guided"_L1 && !std::exchange(reachable, false))
                status = "locked";
            // The id is turned into text to serve as the key, and recordOf must look it up in the
            // same form.
            statuses.set(QString::number(resource.id), status);
        }
    }
    return statuses;
}

Value questionsOf(const QList<Question> &questions)
{
    ValueList records;
    for (const Question &question : questions) {
        Record record{{"questionId", question.id}, {"question", question.text}};
        // Only questions with options carry "options" and "correctIndexes"; a free-text record
        // leaves both keys out.
        if (!question.options.isEmpty()) {
            ValueList correct;
            for (const int index : question.correct)
                correct.append(index);
            record.set("options", question.options);
            record.set("correctIndexes", correct);
            record.set("questionType", "options");
        } else {
            record.set("questionType", "freeText");
        }
        records.append(record);
    }
    return records;
}

// The statuses have to be worked out for the same call, because they cover just the resources
// which that call's curriculum shows.
Value recordOf(const Resource &resource, const Call &call, const Record &statuses)
{
    // The paths are appended without a separator, so this URL has to end in a slash.
    const QString media = call.world.mediaUrl();
    Record record{{"resourceId", resource.id},
                  {"resourceType", resource.type},
                  {"resourceStatus", statuses[QString::number(resource.id)]},
                  {"iconHeader", resource.header},
                  {"iconBody", resource.body},
                  {"iconImageUrl", ""}};
    if (resource.type == VIDEO) {
        ValueList cues;
        for (const CuePoint &cue : resource.cuePoints)
            cues.append(Record{
                {"cuePointId", cue.id}, {"timeMs", cue.timeMs}, {"text", cue.label}, {"quiz", questionsOf(cue.quiz)}});
        record.set("videoUrl", media + VIDEO_PATH);
        record.set("cuePoints", cues);
    } else if (resource.type == QUIZ) {
        record.set("questionnaire", questionsOf(resource.questions));
    } else if (resource.type == MODULE) {
        record.set("swfUrl", media + MODULE_PATH);
    } else if (resource.type == DOWNLOAD) {
        // The file is named after the resource, so 104 becomes resources/material/104.pdf, and a
        // new download needs a file with its id.
        record.set("downloadUrl", media + "resources/material/" + QString::number(resource.id) + ".pdf");
    } else if (resource.type == TRAINING) {
        record.set("trainingUsername", call.user->userName);
        record.set("trainingPassword", call.user->password);
        // A user need not have a training of their own; the pointer is tested first, and 0 is sent
        // when there is none.
        record.set("trainingProductId", call.user->training ? call.user->training->edition().programVersion : 0);
    }
    return record;
}

// Searches both tracks without the curriculum filter. The reference points into TRACKS, which
// lives as long as the program, so callers may hold on to it. An unknown id ends in a refusal,
// which lets some handlers call this purely as a check.
const Resource &resourceOf(const Call &call)
{
    const int id = call.args["resourceId"].toInt();
    for (const Track &track : TRACKS) {
        for (const Resource &resource : track.resources) {
            if (resource.id == id)
                return resource;
        }
    }
    throw Refusal{"There is no such resource"};
}

/// The answers given so far to these questions, by question id.
Record oldAnswers(const Progress &progress, const QList<Question> &questions)
{
    Record answers;
    for (const Question &question : questions) {
        // Unanswered questions are left out of the record rather than sent with an empty value.
        if (progress.answers.contains(question.id))
            answers.set(QString::number(question.id), progress.answers[question.id]);
    }
    return answers;
}

void serve(Services &services)
{
    // Each handler that needs the progress holds a share of this pointer, which keeps the table
    // alive after serve has returned. It exists in memory only, so a restart begins with nobody
    // having done anything.
    const auto progresses = std::make_shared<Progresses>();
    // The first call for a user creates an empty entry. The return type must be spelled out as a
    // reference, or handlers would change a copy. A later insertion may move the entries of a
    // QHash, so the reference should not be kept beyond the call.
    const auto progressOf = [progresses](const Call &call) -> Progress & { return (*progresses)[call.user->userName]; };

    services.addResourcePath("init/", [progressOf](const Call &call) {
        // Worked out once for both tracks, then looked up for each resource.
        const Record status = statuses(call, progressOf(call));
        ValueList tracks;
        for (const Track &track : TRACKS) {
            ValueList resources;
            for (const Resource &resource : resourcesOf(track, call))
                resources.append(recordOf(resource, call, status));
            tracks.append(Record{{"trackHeader", track.header}, {"trackType", track.type}, {"resources", resources}});
        }
        return Record{{"tracks", tracks}};
    });
    services.addResourcePath("videostart/", [](const Call &call) {
        // Called only for its refusal of an unknown id; the result is not needed.
        resourceOf(call);
        return Record{{"startMs", 0}};
    });
    // The reported position is not stored, which is why videostart answers with 0 each time.
    services.addResourcePath("videoprogress/", [](const Call &call) {
        resourceOf(call);
        return Record();
    });
    // A resource without cue points, such as a questionnaire, runs through the loop without a
    // match and is refused like an unknown cue point.
    services.addResourcePath("quizstart/", [progressOf](const Call &call) {
        const Resource &video = resourceOf(call);
        for (const CuePoint &cue : video.cuePoints) {
            if (cue.id == call.args["cuePointId"].toInt())
                return Record{{"oldAnswers", oldAnswers(progressOf(call), cue.quiz)}};
        }
        throw Refusal{"There is no such cue point"};
    });
    services.addResourcePath("questionnairestart/", [progressOf](const Call &call) {
        return Record{{"oldAnswers", oldAnswers(progressOf(call), resourceOf(call).questions)}};
    });
    services.addResourcePath("questionanswer/", [progressOf](const Call &call) {
        const int id = call.args["questionId"].toInt();
        if (id <= 0)
            throw Refusal{"There is no such question"};
        // A new answer replaces the earlier one to the same question. If a call carries both
        // forms, the indexes win over the text.
        progressOf(call).answers[id] =
            call.args.contains("answerIndexes") ? call.args["answerIndexes"] : call.args["answer"];
        return Record();
    });
    services.addResourcePath("swfstart/", [](const Call &call) {
        resourceOf(call);
        return Record();
    });
    services.addResourcePath("resourcedone/", [progressOf](const Call &call) {
        Progress &progress = progressOf(call);
        // Comes before the statuses are worked out, so that the reply already shows this resource
        // as active and the next guided one as unlocked. An unknown id is refused before anything
        // is inserted.
        progress.done.insert(resourceOf(call).id);
        const bool onlyResources = call.user->settings.contains(Account::ResourceCentreOnly);
        // All statuses go back, not just this one, because finishing one resource can unlock
        // another. The flag beside them is sent as the text "True" or "False", not as a boolean.
        return Record{{"resourceStatuses", statuses(call, progress)},
                      {"wendrelOnly", onlyResources ? "True" : "False"}};
    });
    services.addResourcePath("devreset/", [progressOf](const Call &call) {
        // Clears the answers as well as the resources done, for the calling user only.
        progressOf(call) = {};
        return Record();
    });

    QFile module(":/resources/SpanGame.qml");
    // The module is compiled into the program, so failing to open it is a fault of the build, and
    // qFatal stops the program at once.
    if (!module.open(QIODevice::ReadOnly))
        qFatal("The sample module is not built in");
    services.addMediaFile('/' + MODULE_PATH, "text/plain; charset=utf-8", module.readAll());
}

const Feature feature(serve);

} // namespace
