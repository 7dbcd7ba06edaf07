#include "features/video/view/VideoPopup.h"
#include "features/questionnaire/RegisterQuestionnaire.h"
#include "features/questionnaire/view/QuizesPopup.h"
#include "features/resources/RegisterResources.h"
#include "features/resources/controller/WendrelController.h"
#include "features/video/RegisterVideo.h"
#include "support/RequestTest.h"
#include "ui/popup/PopupFactory.h"

#include "FakeMedia.h"

namespace {

class VideoPopupTest : public RequestTest
{
protected:
    VideoPopupTest()
    {
        registerQuestionnaire();
        registerResources();
        registerVideo();
        // The backend has to be in place before a dialog is made; the destructor puts an empty one
        // back, so the fake does not reach other tests.
        VideoPopup::useBackend(&FakeMedia::make);
        logIn("student");
        // The resource is looked up in the model, which is filled by the reply to this request, so
        // the login comes first and settle() must run before the lookup. The cast gives null when
        // the resource is absent or of another type.
        WendrelController::instance()->getWendrelData();
        settle();
        welcome = std::dynamic_pointer_cast<VideoResourceVO>(WendrelModel::instance()->findResource(101));
    }

    ~VideoPopupTest() override { VideoPopup::useBackend({}); }

    /// A copy of the first video without its cue points, for playing through.
    std::shared_ptr<VideoResourceVO> withoutCues() const
    {
        auto video = std::make_shared<VideoResourceVO>();
        video->resourceId = welcome->resourceId;
        video->videoUrl = welcome->videoUrl;
        return video;
    }

    void open(const std::shared_ptr<VideoResourceVO> &video, bool ready = true)
    {
        // One video object can be shown twice, as the quiz test does with the welcome video, so it
        // is reset before each showing.
        video->reset();
        popup = PopupFactory::instance()->showPopup(PopupTypes::VIDEO_POPUP, {.extData = video});
        // Read straight after the dialog is shown, while the latest fake is still the one that
        // belongs to it. A video without an address gets no ready signal.
        media = FakeMedia::last;
        if (ready && !video->videoUrl.isEmpty())
            media->becomeReady();
    }

    static QuizesPopup *quiz()
    {
        for (BasePopup *open : PopupFactory::instance()->popups()->entries<BasePopup>()) {
            if (auto *quiz = qobject_cast<QuizesPopup *>(open))
                return quiz;
        }
        return nullptr;
    }

    /// In order: requests that wait for one connection check go out last first.
    QList<int> progressSent() const
    {
        // Whole seconds, by integer division: 60200 ms counts as 60. As the list is sorted,
        // repeats stand together, and a test can't tell from it in which order the seconds were
        // reached.
        QList<int> seconds;
        for (const StandIn::Call &call : standIn.calls("/wendrel/videoprogress/"))
            seconds << call.args["progressMs"].toInt() / 1000;
        std::sort(seconds.begin(), seconds.end());
        return seconds;
    }

    qsizetype doneSent() const { return standIn.calls("/wendrel/resourcedone/").size(); }

    std::shared_ptr<VideoResourceVO> welcome;
    // Both pointers turn null when their object is destroyed, so a test can ask whether the dialog
    // has gone without touching freed memory.
    QPointer<VideoPopup> popup;
    QPointer<FakeMedia> media;
};

TEST_F(VideoPopupTest, ReportsEveryThirtiethSecondOnceEachTimeItIsReached)
{
    ASSERT_TRUE(welcome);
    open(withoutCues());
    EXPECT_TRUE(popup->isShown()) << "the video has given the player its size";

    media->playTo(95);
    settle();
    EXPECT_EQ(progressSent(), QList<int>({30, 60, 90}));

    // Playing from 20 to 70 passes 30 and 60 a second time but not 90, so just those two gain an
    // entry.
    popup->videoPlayer()->seekTo(20);
    media->playTo(70);
    settle();
    EXPECT_EQ(progressSent(), QList<int>({30, 30, 60, 60, 90}));

    popup->videoPlayer()->seekTo(60.2);
    media->report(60.2);
    settle();
    EXPECT_EQ(progressSent(), QList<int>({30, 30, 60, 60, 60, 90})) << "a seek to 60.2 s reports 60 again";

    popup->close();
    settle();
}

TEST_F(VideoPopupTest, ReportsTheVideoDoneOnceHoweverItEnds)
{
    // Closed early, and closed again.
    open(withoutCues());
    media->playTo(10);
    // The second call meets a dialog that is already closing and must not add a second report.
    popup->close();
    popup->close();
    settle();
    EXPECT_EQ(doneSent(), 1);
    EXPECT_TRUE(media.isNull() || media->stopped) << "a closed dialog never plays again";

    // Played to its end.
    open(withoutCues());
    // The count goes on from the first half of the test: one report for the early close and one
    // for this end make 2.
    emit media->ended();
    settle();
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(doneSent(), 2);
}

TEST_F(VideoPopupTest, AQuizThatShowsAtTheEndReportsTheVideoDoneWhenItCloses)
{
    // Calls are cleared on each pass, so the counts of 0 and 1 hold for both ways of ending the
    // video.
    for (const bool endedByItself : {true, false}) {
        standIn.clearCalls();
        open(welcome);
        media->playTo(20);
        settle();
        ASSERT_TRUE(quiz()) << "the cue point at 20 s opens its quiz";
        EXPECT_FALSE(media->playing);

        if (endedByItself)
            emit media->ended();
        else
            popup->close();
        settle();
        EXPECT_TRUE(popup.isNull() || !popup->isOpen()) << "the dialog closes at once";
        EXPECT_EQ(doneSent(), 0) << "the report waits for the quiz";

        // The quiz has outlived the video dialog, and its closing is what releases the report.
        quiz()->close();
        settle();
        EXPECT_EQ(doneSent(), 1);
    }
}

TEST_F(VideoPopupTest, PlaysOnAfterItsQuizAndAfterAQuizThatCannotOpen)
{
    open(welcome);
    media->playTo(20);
    settle();
    ASSERT_TRUE(quiz());
    quiz()->close();
    settle();
    EXPECT_TRUE(media->playing) << "the video resumes when its quiz closes";

    // A quiz whose start fails leaves the video paused at its cue, and the dialog closes as if none had shown.
    standIn.script("/wendrel/quizstart/", {.errorDetails = "No such cue point"});
    // The script is set after the first quiz has started, so it is the next cue, passed on the way
    // from 20 to 60, that meets the failure.
    media->playTo(60);
    settle();
    EXPECT_FALSE(quiz());
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(popups.size(), 1) << "the failure is reported";
    popup->close();
    settle();
    EXPECT_EQ(doneSent(), 1);
}

TEST_F(VideoPopupTest, ShowsAtItsDefaultSizeWhenThereIsNothingToPlay)
{
    // A fresh copy, so clearing its address leaves the welcome video as it was.
    auto silent = withoutCues();
    silent->videoUrl.clear();
    open(silent);
    EXPECT_TRUE(popup->isShown());
    EXPECT_FALSE(popup->problem().isEmpty());
    popup->close();
    settle();
    EXPECT_EQ(doneSent(), 1);

    // A video that is slow to start shows the dialog after a second, waiting and with its close button.
    open(withoutCues(), false);
    // Stops just short of the limit: at 900 ms the dialog is still hidden, and the next 100 ms
    // complete the second.
    pass(std::chrono::milliseconds(900));
    EXPECT_FALSE(popup->isShown());
    pass(std::chrono::milliseconds(100));
    EXPECT_TRUE(popup->isShown());
    EXPECT_TRUE(popup->problem().isEmpty());

    emit media->failed("The server answered 404");
    EXPECT_TRUE(popup->isShown());
    EXPECT_FALSE(popup->problem().isEmpty());
    popup->close();
    settle();
}

} // namespace
