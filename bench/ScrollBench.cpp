// A frame of dragging the trainings list with ten thousand rows, against one with a hundred.

#include "Figures.h"

#include "features/details/model/TrainingModel.h"
#include "support/AppFixture.h"
#include "ui/navigation/AppViews.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

/// The stand-in's sample sizes that give the whole clinic's list about so many rows.
constexpr int FEW_TRAININGS = 134;
constexpr int MANY_TRAININGS = 13'760;

constexpr int STROKES = 10;
constexpr int PIECES = 8;
/// Each piece of a drag is this many frames; see `QuickTest::moveBy`.
constexpr int FRAMES_PER_MOVE = 12;

} // namespace

class ScrollBench : public AppFixture, public testing::WithParamInterface<int>
{
protected:
    ScrollBench()
        : AppFixture({"--trainings", QString::number(GetParam())})
    {
    }

    static QHash<int, double> frameTimes;
};

QHash<int, double> ScrollBench::frameTimes;

TEST_P(ScrollBench, DragsTheTrainingsList)
{
    signIn("coach");
    goToView(AppViews::TRAININGS_VIEW);
    tap("allTrainingsCheckBox");
    const qsizetype rows = TrainingModel::instance()->trainingsDataProvider().size();

    // Down and up in turns, with the mouse, which lets go at rest, so that the list never reaches an end.
    QList<double> frames;
    for (int stroke = 0; stroke < STROKES; ++stroke) {
        const double direction = stroke % 2 == 0 ? -1 : 1;
        pressOn("gridRows");
        for (int piece = 0; piece < PIECES; ++piece) {
            const auto before = Figures::cpuTime();
            moveBy({0, direction * 24});
            frames.append(double((Figures::cpuTime() - before).count()) / 1e6 / FRAMES_PER_MOVE);
        }
        release();
        settle();
        if (stroke == 0) {
            EXPECT_GT(find("gridRows")->property("contentY").toDouble(), 100) << "The list has moved";
        }
    }

    const double frame = Figures::median(frames);
    std::fprintf(stderr, "scroll: %.3f ms a frame with %lld rows\n", frame, qlonglong(rows));
    frameTimes[GetParam()] = frame;
    if (frameTimes.size() == 2) {
        Figures::measured("scroll", frameTimes[MANY_TRAININGS]);
        Figures::yardstick("scroll", frameTimes[FEW_TRAININGS]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollBench, testing::Values(FEW_TRAININGS, MANY_TRAININGS));
