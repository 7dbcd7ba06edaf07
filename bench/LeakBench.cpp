// What a session leaves behind: the memory after a hundred rounds of signing in, opening a training and signing out,
// against the memory after ten.

#include "Figures.h"

#include "journeys/details/DetailsFixture.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/IMainController.h"

#include <malloc.h>

namespace {

constexpr int FIRST_COUNT = 10;
constexpr int LAST_COUNT = 100;

} // namespace

class LeakBench : public DetailsFixture
{
protected:
    /// What the process holds, once the heap has handed back what it no longer uses.
    static double residentKb()
    {
        malloc_trim(0);
        return double(Figures::statusKb("VmRSS"));
    }

    void round()
    {
        signIn("coach");
        goToView(AppViews::TRAININGS_VIEW);
        tap(find("gridRow0", find("trainingList")));
        waitUntil([] { return panel()->state() != COMPLETELY_HIDE; }, "the panel shows the training");
        settle();
        IMainController::instance()->logout();
        settle();
    }
};

TEST_F(LeakBench, SignsInOpensATrainingAndSignsOut)
{
    double afterFirst = 0;
    for (int count = 1; count <= LAST_COUNT; ++count) {
        round();
        if (count == FIRST_COUNT)
            afterFirst = residentKb();
    }
    const double afterLast = residentKb();
    std::fprintf(stderr, "leak: %.0f kB after %d rounds against %.0f kB after %d\n", afterLast, LAST_COUNT, afterFirst,
                 FIRST_COUNT);
    Figures::measured("leak", afterLast);
    Figures::yardstick("leak", afterFirst);
}
