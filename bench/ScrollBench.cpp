// A frame of dragging the trainings list with ten thousand rows, against one with a hundred.

#include "Figures.h"

#include "features/details/model/TrainingModel.h"
#include "support/AppFixture.h"
#include "ui/navigation/AppViews.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <tuple>

namespace {

/// The stand-in's sample sizes that give the whole clinic's list about so many rows.
constexpr int FEW_TRAININGS = 134;
constexpr int MANY_TRAININGS = 13'760;

/// The two lists take turns, so that neither has the machine to itself while the other has it busy.
constexpr int ROUNDS = 5;
/// The first drags lay out the rows and fill the glyph cache.
constexpr int WARM_UP_STROKES = 2;
constexpr int STROKES = 12;
constexpr int PIECES = 8;
/// Each piece of a drag is this many frames; see `QuickTest::moveBy`.
constexpr int FRAMES_PER_MOVE = 12;
constexpr int FRAMES_PER_SIDE = ROUNDS * STROKES * PIECES * FRAMES_PER_MOVE;

/// The CPU time of painting a fixed picture of the window's size as the software renderer paints a frame of the list:
/// the window's ground and rows of text, three times over. A shared machine runs the same work twice as slowly in one
/// second as in the next, so each piece of a drag is measured against this, painted straight after it.
double referencePainting()
{
    static QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    const auto before = Figures::cpuTime();
    QPainter painter(&image);
    for (int pass = 0; pass < 3; ++pass) {
        painter.fillRect(image.rect(), pass % 2 == 0 ? Qt::white : Qt::lightGray);
        for (int row = 0; row < 30; ++row)
            painter.drawText(16, 24 + row * 24, QString("Trainee %1, day %2 of 25, index 104").arg(row).arg(pass));
    }
    painter.end();
    return double((Figures::cpuTime() - before).count()) / 1e6;
}

} // namespace

class ScrollBench : public AppFixture, public testing::WithParamInterface<std::tuple<int, int>>
{
protected:
    ScrollBench()
        : AppFixture({"--trainings", QString::number(std::get<1>(GetParam()))})
    {
    }

    /// For each sample size, the frame of each round, in references.
    static QHash<int, QList<double>> frameTimes;
};

QHash<int, QList<double>> ScrollBench::frameTimes;

TEST_P(ScrollBench, DragsTheTrainingsList)
{
    const auto [round, trainings] = GetParam();
    signIn("coach");
    goToView(AppViews::TRAININGS_VIEW);
    tap("allTrainingsCheckBox");
    const qsizetype rows = TrainingModel::instance()->trainingsDataProvider().size();

    // Down and up in turns, with the mouse, which lets go at rest, so that the list never reaches an end.
    QList<double> milliseconds;
    QList<double> references;
    for (int stroke = 0; stroke < WARM_UP_STROKES + STROKES; ++stroke) {
        const double direction = stroke % 2 == 0 ? -1 : 1;
        pressOn("gridRows");
        for (int piece = 0; piece < PIECES; ++piece) {
            const auto before = Figures::cpuTime();
            moveBy({0, direction * 24});
            const double frame = double((Figures::cpuTime() - before).count()) / 1e6 / FRAMES_PER_MOVE;
            const double reference = referencePainting();
            if (stroke >= WARM_UP_STROKES) {
                milliseconds.append(frame);
                references.append(frame / reference);
            }
        }
        release();
        settle();
        if (stroke == 0) {
            EXPECT_GT(find("gridRows")->property("contentY").toDouble(), 100) << "The list has moved";
        }
    }

    const double frame = Figures::median(references);
    std::fprintf(stderr, "scroll: round %d of %d, %lld rows: %.3f ms a frame, %.3f of the reference painting\n",
                 round + 1, ROUNDS, qlonglong(rows), Figures::median(milliseconds), frame);
    frameTimes[trainings].append(frame);
    if (frameTimes[FEW_TRAININGS].size() == ROUNDS && frameTimes[MANY_TRAININGS].size() == ROUNDS) {
        std::fprintf(stderr, "scroll: medians of %d rounds, each side over %d frames\n", ROUNDS, FRAMES_PER_SIDE);
        Figures::measured("scroll", Figures::median(frameTimes[MANY_TRAININGS]));
        Figures::yardstick("scroll", Figures::median(frameTimes[FEW_TRAININGS]));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollBench,
                         testing::Combine(testing::Range(0, ROUNDS), testing::Values(FEW_TRAININGS, MANY_TRAININGS)));
