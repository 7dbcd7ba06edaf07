#include "journeys/details/DetailsFixture.h"

#include "features/details/pages/TrainingCharts.h"
#include "features/details/pages/TrainingExtendedFifthView.h"
#include "features/details/panel/TrainingSimpleView.h"
#include "session/model/MainModel.h"
#include "session/vo/BaseUserVO.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/displays/LineScaleGeometry.h"

namespace {

// Zero-based places of the pagination dots as a coach has them. A trainee has four pages instead
// of six and finds the plan at index 3, so these constants hold only after signing in as a coach.
constexpr int REPORT_PAGE = 3;
constexpr int SETTINGS_PAGE = 4;
constexpr int PLAN_PAGE = 5;

class CoachPagesJourney : public DetailsFixture
{
protected:
    // Probes the dots by number until one is missing, so the numbering has to run from 0 without a
    // gap. With dots 0 to 5, the search for dot 6 fails and the count is 6.
    int pageCount() const
    {
        int count = 0;
        while (find("paginationDots." + QString::number(count), find("trainingExtendedView")))
            ++count;
        return count;
    }
    // Needs a signed-in user, so call it after signIn().
    static QString ownAddress() { return MainModel::instance()->user()->email; }

    /// The arguments of a method's last call, without the token.
    ValueList sent(const QString &method) const
    {
        // Only the latest call counts. A method that was never called gives an empty list, which
        // makes a comparison with expected arguments fail instead of reading past the end.
        const QList<StandIn::Call> calls = standIn.calls(method);
        return calls.isEmpty() ? ValueList() : calls.last().args.list().mid(1);
    }

    // Index 0 is the first argument after the token. For set_role_time_zone, index 1 is therefore
    // the chosen zone.
    Value sentAt(const QString &method, int index) const { return sent(method).value(index); }

    QString messageShown()
    {
        // The text is read before the OK button is tapped, because the tap takes the message away.
        waitUntil([this] { return isShown("messageLabel"); }, "a message shows");
        const QString message = text("messageLabel");
        tap("okButton");
        return message;
    }

    // Reads a map that the report's view exposes as a Qt property. An unknown name gives an empty
    // map, whose "shown" reads as false, so a misspelt name can pass a check that a section is
    // hidden.
    QVariantMap section(const char *name) const
    {
        return property("progressReportPage", "view").value<QObject *>()->property(name).toMap();
    }

    /// What a page shows in the row of that key.
    QString figure(const char *page, const char *rows, const char *key) const
    {
        // Rows carry their localized title in capitals as the key, so the resource key is
        // converted in the same way before comparing. Without a matching row the result is empty,
        // which callers have to rule out before they compare two figures.
        for (const QVariant &row : property(page, "view").value<QObject *>()->property(rows).toList()) {
            if (row.toMap()["key"] == localized(key).toUpper())
                return row.toMap()["value"].toString();
        }
        return {};
    }

    // The typed view lets tests read values, such as the selected weight, that are not taken from
    // a label. The cast gives null if the page holds a view of another type.
    TrainingExtendedFifthView *settingsPage() const
    {
        return property("trainingSettingsPage", "view").value<TrainingExtendedFifthView *>();
    }

    /// Picks a row of a combo box or a date spinner that is open.
    void tapRow(const QString &list, const QString &label)
    {
        // Rows are named by their position, so the label is first turned into an index, and the
        // row is then sought inside this list alone. An unknown label gives -1. The assertion then
        // leaves this helper only, and the calling test runs on with the failure recorded.
        QQuickItem *rows = find(list);
        const auto row = property(rows, "labels").toStringList().indexOf(label);
        ASSERT_GE(row, 0) << label.toStdString();
        tap(find("spinnerRow" + QString::number(row), rows));
        advance(std::chrono::seconds(1));
        settle();
    }

    void choose(const QString &combo, const QString &label)
    {
        tap(combo);
        tapRow("comboList", label);
    }

    /// Makes a method fail on both gateways, and confirms the message that reports it.
    void failNext(const QString &method) const
    {
        // Two refusals cover one attempt, which tries both gateways. They are used up by then, so
        // a second attempt by the user gets the normal answer; the retry of the added day relies
        // on this.
        standIn.script(method, {.errorDetails = Value("Refused"), .times = 2});
    }

    void dismissFailure()
    {
        waitUntil([this] { return isShown("messageLabel"); }, "the failure is reported");
        tap("okButton");
    }

    void openSettings(const QString &trainee)
    {
        open(trainee);
        turnTo(SETTINGS_PAGE);
    }

    /// Sends what is open in the e-mail dialog to the address that it proposes.
    void sendToOwnAddress()
    {
        // The proposed address is left untouched, so the recipients sent afterwards should be a
        // list with ownAddress() alone.
        waitUntil([this] { return isShown("sendButton"); }, "the recipients are asked for");
        tap("sendButton");
    }

    /// Each of the plan's column titles keeps clear of its neighbours', so that no two read as one.
    void expectTitlesApart()
    {
        // Collects the headers by number until one is missing, then compares each title with the
        // one before it. The bounds of the text are measured, not those of the header cells, since
        // neighbouring cells may touch while their titles must not. More than two titles are
        // required, so that a grid not found or not filled cannot pass with nothing compared.
        QQuickItem *grid = find("trainingPlanList");
        QList<QRectF> titles;
        for (int i = 0; QQuickItem *header = find("gridHeader" + QString::number(i), grid); ++i)
            titles.append(textBounds(header->property("contentItem").value<QQuickItem *>()));
        ASSERT_GT(titles.size(), 2);
        for (qsizetype i = 1; i < titles.size(); ++i)
            EXPECT_TRUE(standApart(titles[i - 1], titles[i], Theme::space8())) << "titles " << i - 1 << " and " << i;
    }
};

TEST_F(CoachPagesJourney, ACoachReadsAProgressReportAndHasItEmailed)
{
    signIn("coach");
    open("trainee");
    ASSERT_EQ(pageCount(), 6);
    expectChartsWithinTheMargins("statisticsPage");
    turnTo(REPORT_PAGE);
    screenshot("report-between");
    expectChartsWithinTheMargins("progressReportPage");

    // Two checks during the training so far, numbered from the first after the opening questionnaire.
    EXPECT_TRUE(section("attention")["shown"].toBool());
    EXPECT_TRUE(section("motivation")["shown"].toBool());
    EXPECT_EQ(findAll("checkpointCell").size(), 2 * 3);
    EXPECT_TRUE(isShown("goalGrid"));
    drag("contentScroller", {0, -900});
    settle();
    screenshot("report-between-lower");

    EXPECT_EQ(readHelp("report"), 1);
    tap("sendPDFButton");
    screenshot("report-email");
    sendToOwnAddress();
    // The whole argument list is compared, so an extra recipient or a missing trainee name would
    // fail as well.
    EXPECT_EQ(sent("get_progress_report_pdf"), (ValueList{"trainee", ValueList{ownAddress()}}));
}

// Opens three trainings in turn: one with a text on its result and possibly two marks on a scale,
// one with a single mark, and one without answers, where the sections have to vanish without
// leaving a blank.
TEST_F(CoachPagesJourney, TheReportTakesTheFormOfWhatHasBeenAnswered)
{
    signIn("coach");
    open("graduate");
    turnTo(REPORT_PAGE);
    screenshot("report-after");
    EXPECT_TRUE(section("attention")["html"].toString().startsWith("<b>graduate</b>"));

    // Each title of the scale stands over the bars of its value.
    QQuickItem *attention = find("attentionSection");
    QQuickItem *scale = find("answerScale", attention);
    const double from = section("attention")["scaleFrom"].toDouble();
    const double to = section("attention")["scaleTo"].toDouble();
    // The expected places come from the geometry class, fed with the width on screen, so the
    // titles are checked against computed bars and not against fixed positions.
    const LineScaleGeometry geometry(from, to, scale->width());
    // Right of the 250 wide question, the scale takes the row's width but for a bar at its end.
    QQuickItem *row = scale->parentItem();
    EXPECT_EQ(row->width(), 829);
    EXPECT_EQ(scale->width(), 563);
    EXPECT_EQ(find("answerQuestion", row)->width(), 250);
    // The bar at the upper value may reach past the scale's own width, so its corner is mapped
    // into the row before comparing. 829 less the 250 of the question leaves 579, which is 16 more
    // than the scale's 563.
    EXPECT_EQ(scale->mapToItem(row, geometry.bars({to}).first().topRight()).x(), row->width());
    const QList<QQuickItem *> titles = findAll("scaleTitle", attention);
    // One title for each whole value, both ends included: a scale from 1 to 5 would need 5 - 1 + 1
    // = 5 titles.
    ASSERT_EQ(titles.size(), to - from + 1);
    for (QQuickItem *title : titles) {
        const double value = title->property("modelData").toMap()["value"].toDouble();
        SCOPED_TRACE(value);
        const QRectF text = textBounds(title);
        EXPECT_TRUE(liesWithin(text, bounds(find("scaleTitles", attention)))) << "the page's margin";
        // The last ends at the margin, over the bar at the end of the scale.
        const qreal bar = bounds(scale).left() + geometry.bars({value}).first().center().x();
        // Titles below the upper end have to be centred on their bar to within one unit. The last
        // one is pushed inwards by the margin, so it only has to span its bar.
        if (value < to)
            EXPECT_NEAR(text.center().x(), bar, 1);
        else
            EXPECT_TRUE(text.left() < bar && bar < text.right());
    }
    QQuickItem *motivation = find("motivationSection");
    for (QQuickItem *title : findAll("scaleTitle", motivation))
        EXPECT_TRUE(liesWithin(textBounds(title), bounds(find("scaleTitles", motivation))))
            << text(title).toStdString();
    // Two marks and the isChange flag go together: either both are there or neither is.
    EXPECT_EQ(section("attention")["marks"].toList().size() == 2, section("attention")["isChange"].toBool());
    EXPECT_EQ(findAll("checkpointCell").size(), 2 * 3);
    drag("contentScroller", {0, -1400});
    settle();
    screenshot("report-after-goals");

    open("halfway");
    turnTo(REPORT_PAGE);
    EXPECT_EQ(section("motivation")["marks"].toList().size(), 1);
    drag("contentScroller", {0, -900});
    settle();
    screenshot("report-before");
    expectChartsWithinTheMargins("progressReportPage");

    // No questionnaire at all: the report ends with the progress indicator.
    open("newtrainee");
    turnTo(REPORT_PAGE);
    EXPECT_FALSE(section("attention")["shown"].toBool());
    EXPECT_FALSE(isShown("lineScale"));
    EXPECT_FALSE(isShown("goalGrid"));
    // The search is limited to the report page, because the statistics page shows the same empty
    // state over its own two charts.
    EXPECT_EQ(findAll("noSessionsState", find("progressReportPage")).size(), 2) << "over the index and the time charts";
    const QQuickItem *indicator = find("noZRTLabel", find("progressReportPage"));
    ASSERT_TRUE(indicator->isVisible());
    // At most 16 units may follow the label, so the hidden sections must not keep their height.
    EXPECT_LE(property("progressReportPage", "contentHeight").toReal() - (indicator->y() + indicator->height()), 16)
        << "the page ends with it";
    screenshot("report-empty");
}

// Changes one setting after another and checks each call as it goes out, then loads the training
// again and compares every control with what was saved. The values read before each change, such
// as days and breaks, are kept for that second comparison.
TEST_F(CoachPagesJourney, ACoachChangesEachSettingAndFindsItAfterAReload)
{
    signIn("coach");
    open("trainee");
    turnTo(SETTINGS_PAGE);
    screenshot("training-settings");
    EXPECT_EQ(readHelp("training-settings"), 1);
    // The choosers of the second row end where the Save buttons of the first do.
    EXPECT_TRUE(linedUp(bounds("timeZoneCombobox").right(), bounds("saveGender").right()));
    EXPECT_TRUE(linedUp(bounds("trainingStatusComboBox").right(), bounds("saveBirthday").right()));
    // The index is 0 or 1, so subtracting it from 1 always picks the button that is not chosen.
    // Index 0 is sent as "m" and index 1 as "f".
    const int otherGender = 1 - settingsPage()->property("genderIndex").toInt();
    const QString sex = otherGender == 0 ? "m" : "f";

    tap("genderButtonBar." + QString::number(otherGender));
    tap("saveGender");
    EXPECT_EQ(text("saveGender"), localized("Saved").toUpper());
    EXPECT_EQ(sentAt("change_training_credentials", 2), Value(sex));

    tap("birthdayDateChooser");
    tapRow("yearList", "2012");
    tap("saveBirthday");
    // Saving the birthday sends the gender along, and it has to be the one saved just before. The
    // middle argument is taken from the call itself, so it is not checked here.
    EXPECT_EQ(sent("change_training_credentials").mid(0, 3),
              (ValueList{"2012", sentAt("change_training_credentials", 1), sex}));

    choose("timeZoneCombobox", localized("TimeZone3"));
    EXPECT_EQ(sentAt("set_role_time_zone", 1), Value(3));

    type("passwordTextInput", "heron-77");
    type("passwordConfirmTextInput", "heron-77");
    tap("savePassButton");
    EXPECT_EQ(messageShown(), localized("PassChanged"));
    EXPECT_EQ(sentAt("set_role_password", 1), Value("heron-77"));

    drag("contentScroller", {0, -500});
    settle();
    const int days = text("stepperValue").toInt();
    tap("incrementButton");
    tap("incrementButton");
    tap("saveTrainingDay");
    // Two taps on the stepper make one call that carries the difference, 2, and not the new total.
    // Once that is saved there is nothing left to send, so the button is disabled.
    EXPECT_EQ(sentAt("add_training_days", 0), Value(2));
    EXPECT_FALSE(property("saveTrainingDay", "enabled").toBool());

    const bool breaks = property("breaksCheckbox", "checked").toBool();
    tap("breaksCheckbox");
    // This box has no Save button: the tap itself sends the new state, the opposite of the one
    // read before.
    EXPECT_EQ(sent("set_treatment_setting").mid(1), (ValueList{"ForcedBreak", !breaks}));

    drag("contentScroller", {0, -400});
    settle();
    tap("weight.4");
    screenshot("training-settings-lower");
    tap("saveTrainingWeight");
    EXPECT_EQ(messageShown(), localized("TrainingWeightSaved101"));
    // The weight is sent as an amount and a flag. Here 10 with true is read back after the reload
    // as -10.
    EXPECT_EQ(sent("set_training_weight").mid(1), (ValueList{10, true}));
    EXPECT_EQ(text("saveTrainingWeight"), localized("Saved").toUpper());

    // Three drags of 300 make up for the 500 and 400 dragged before, so the controls at the top
    // can be reached again.
    drag("contentScroller", {0, 300});
    drag("contentScroller", {0, 300});
    drag("contentScroller", {0, 300});
    settle();
    choose("trainingStatusComboBox", localized("completed"));
    // Only the training: the server makes the change that it proposed.
    EXPECT_EQ(sent("set_training_status"), ValueList{Ecma::toString(info()->trainingData().roleid)});
    // A completed training cannot be given another status from this page.
    EXPECT_FALSE(property("trainingStatusComboBox", "enabled").toBool());

    // Another trainee, and back: everything comes from the server again.
    open("graduate");
    open("trainee");
    turnTo(SETTINGS_PAGE);
    screenshot("training-settings-reloaded");
    EXPECT_EQ(settingsPage()->property("genderIndex").toInt(), otherGender);
    EXPECT_EQ(settingsPage()->birthdayDateChooser()->selectedDate().year(), 2012);
    EXPECT_EQ(settingsPage()->timeZoneCombobox()->selectedData(), Value(3));
    EXPECT_EQ(text("stepperValue").toInt(), days + 2);
    EXPECT_EQ(property("breaksCheckbox", "checked").toBool(), !breaks);
    EXPECT_EQ(settingsPage()->selectedWeight(), -10);
    EXPECT_EQ(info()->trainingData().trainingStatusDisplay(), localized("completed"));
    // A single call in the whole test shows that opening the page again does not send the password
    // a second time.
    EXPECT_EQ(standIn.calls("set_role_password").size(), 1);
}

TEST_F(CoachPagesJourney, ACoachExtendsATrainingEitherWay)
{
    signIn("coach");
    open("trainee");
    turnTo(SETTINGS_PAGE);
    drag("contentScroller", {0, -600});
    settle();
    EXPECT_TRUE(isShown("zrtCheckbox"));
    tap("extendedTrainingButton");
    // Closing the choice of plans must send nothing and leave the button usable, so that the coach
    // can start again.
    tap("closeIconGroup");
    EXPECT_TRUE(standIn.calls("extend_training").isEmpty());
    EXPECT_TRUE(property("extendedTrainingButton", "enabled").toBool());

    tap("extendedTrainingButton");
    screenshot("training-settings-plans");
    // Plans are numbered from 0, so planButton.1 is the second one offered. The assertion makes
    // sure that it is there before it is tapped.
    ASSERT_EQ(findAll("planButton.1").size(), 1);
    tap("planButton.1");
    EXPECT_EQ(standIn.calls("extend_training").size(), 1);
    EXPECT_EQ(sentAt("extend_training", 1), Value(502));
    EXPECT_FALSE(property("extendedTrainingButton", "enabled").toBool());
    // One extension rules out the other: after the plain one, the plus button is gone as well.
    EXPECT_FALSE(isShown("extendedTrainingPlusButton"));

    open("graduate");
    turnTo(SETTINGS_PAGE);
    drag("contentScroller", {0, -600});
    settle();
    // Unlike the plain button, this one offers no choice of plans: its tap sends the request
    // directly. The new login is waited for, since it can show only after the answer has come.
    tap("extendedTrainingPlusButton");
    EXPECT_EQ(sentAt("extend_training", 1), Value(601));
    waitUntil([this] { return isShown("newUserName"); }, "the new login shows");
    screenshot("training-settings-extended-plus");
    EXPECT_FALSE(property("newUserName", "value").toString().isEmpty());
}

TEST_F(CoachPagesJourney, APlainExtensionShowsItsDaysAtOnce)
{
    signIn("coach");
    openSettings("trainee");
    // The stepper is read three times: before the extension, right after it, and once more when
    // another training has been opened in between. The last reading shows that the value on the
    // page was not just a local guess.
    const double before = settingsPage()->daysStepper()->value();
    drag("contentScroller", {0, -600});
    settle();
    tap("extendedTrainingButton");
    tap("planButton.1");
    settle();
    const double extended = settingsPage()->daysStepper()->value();
    EXPECT_GT(extended, before);
    EXPECT_FALSE(property("extendedTrainingButton", "enabled").toBool());

    open("graduate");
    openSettings("trainee");
    EXPECT_EQ(settingsPage()->daysStepper()->value(), extended) << "as the server has it";
}

TEST_F(CoachPagesJourney, AnExtensionShowsOnEveryPageAndWhenTheTrainingIsOpenedAgain)
{
    signIn("coach");
    for (const char *trainee : {"trainee", "graduate"}) {
        openSettings(trainee);
        const QString days = figure("statisticsPage", "figures", "trainedDays");
        const QString status = figure("statisticsPage", "figures", "status");
        ASSERT_FALSE(days.isEmpty()) << trainee;
        extendByPlainPlan();
        // Keeps the trained days before the slash and replaces the total behind it. "21/25" with a
        // new total of 45 becomes "21/45".
        const QString extended =
            days.section('/', 0, 0) + '/' + QString::number(settingsPage()->daysStepper()->value());
        ASSERT_NE(extended, days) << trainee;
        const QString newStatus = settingsPage()->trainingStatusComboBox()->label();
        EXPECT_NE(newStatus, status) << trainee << ": the settings page shows the new status";

        turnTo(REPORT_PAGE);
        EXPECT_EQ(figure("progressReportPage", "traineeFigures", "trainedDays"), extended) << trainee;
        turnTo(0);
        EXPECT_EQ(figure("statisticsPage", "figures", "trainedDays"), extended) << trainee;
        EXPECT_EQ(figure("statisticsPage", "figures", "status"), newStatus) << trainee;

        // Opened again as the list does, while the panel still holds the training.
        standIn.clearCalls();
        open(trainee, SIMPLE);
        open(trainee);
        // Two openings, one request: none would mean that the panel showed what it still held, and
        // two that widening it from the simple view loads the training again.
        EXPECT_EQ(standIn.calls(HEADER_METHOD).size(), 1) << trainee << ": it is loaded afresh";
        EXPECT_EQ(figure("statisticsPage", "figures", "trainedDays"), extended) << trainee;
        // Hides the panel, so that the next trainee does not start from this one's open page.
        open(trainee, HIDE);
    }
}

TEST_F(CoachPagesJourney, EveryDayChartRunsOverTheLongerPlanOnceTheTrainingIsExtended)
{
    signIn("coach");
    open("trainee", SIMPLE);
    // Each view with a day axis is visited before the extension. That way charts that are already
    // filled have to follow the longer plan, not only those filled afterwards.
    open("trainee");
    turnTo(REPORT_PAGE);
    turnTo(SETTINGS_PAGE);
    const auto charts = [this](const char *page) {
        return property(page, "view").value<QObject *>()->property("charts").value<TrainingCharts *>();
    };
    // Where the day axis of each chart of the training ends, in the simple view, on the statistics page and in the
    // report.
    const auto axisEnds = [&] {
        // Gives five values: one from the simple view, then the index and the time chart of both
        // pages. The expected lists therefore repeat one number five times.
        QList<double> ends{panel()->trainingSimpleView()->indexGraphComponent()->scene().ranges.maxValueX};
        for (const char *page : {"statisticsPage", "progressReportPage"}) {
            for (const ColumnChart *chart : {charts(page)->indexGraph(), charts(page)->timeGraph()})
                ends.append(chart->scene().ranges.maxValueX);
        }
        return ends;
    };
    ASSERT_EQ(info()->trainingData().totalDaysInPlan, 25);
    // The axis ends one day after the plan: 25 days give 26, and the 45 days after the extension
    // give 46.
    EXPECT_EQ(axisEnds(), QList<double>(5, 26));

    extendByPlainPlan();
    ASSERT_EQ(info()->trainingData().totalDaysInPlan, 45) << "the second plan adds 20 days";
    EXPECT_EQ(axisEnds(), QList<double>(5, 46)) << "at once, with the settings page still open";

    turnTo(0);
    screenshot("statistics-extended");
    EXPECT_EQ(charts("statisticsPage")->indexGraph()->scene().ranges.maxValueX, 46);
    tap("swipeButton");
    ASSERT_EQ(panel()->state(), SIMPLE);
    screenshot("simple-extended");
    EXPECT_EQ(panel()->trainingSimpleView()->indexGraphComponent()->scene().ranges.maxValueX, 46);
}

TEST_F(CoachPagesJourney, AddedDaysAndANewStatusShowOnTheStatisticsPage)
{
    signIn("coach");
    openSettings("trainee");
    drag("contentScroller", {0, -500});
    settle();
    const int days = text("stepperValue").toInt();
    tap("incrementButton");
    tap("saveTrainingDay");
    for (int i = 0; i < 3; ++i)
        drag("contentScroller", {0, 300});
    settle();
    choose("trainingStatusComboBox", localized("completed"));

    turnTo(0);
    // Takes the part after the slash, the total. If the figure was "21/25" before, one added day
    // has to make this 26.
    EXPECT_EQ(figure("statisticsPage", "figures", "trainedDays").section('/', 1), QString::number(days + 1));
    EXPECT_EQ(figure("statisticsPage", "figures", "status"), localized("completed"));
}

TEST_F(CoachPagesJourney, TheWheelScrollsEachPageByFixedSteps)
{
    signIn("coach");
    open("trainee");
    for (const auto &[index, name] :
         {std::pair{REPORT_PAGE, "progressReportPage"}, {SETTINGS_PAGE, "trainingSettingsPage"}}) {
        turnTo(index);
        QQuickItem *scroller = find("contentScroller", find(name));
        const auto scrolled = [scroller] { return scroller->property("contentY").toReal(); };
        wheel(scroller, -1);
        // One notch moves the page by 20, so two more bring it to 60. Five notches back would lead
        // to -40, and the page stops at 0.
        EXPECT_EQ(scrolled(), 20) << name;
        wheel(scroller, -2);
        EXPECT_EQ(scrolled(), 60) << name;
        wheel(scroller, 5);
        EXPECT_EQ(scrolled(), 0) << name;
        EXPECT_EQ(page(), index) << "the wheel turns no page";
    }

    // Over the page, not over the open list, the wheel closes the list and scrolls the page.
    tap("timeZoneCombobox");
    ASSERT_TRUE(isShown("comboList"));
    wheel("passwordTextInput", -1);
    settle();
    EXPECT_FALSE(isShown("comboList"));
    // The loop above left this page at 0, so 20 is exactly one notch: the wheel closes the list
    // and is not swallowed by doing so.
    EXPECT_EQ(find("contentScroller", find("trainingSettingsPage"))->property("contentY").toReal(), 20);
}

TEST_F(CoachPagesJourney, OnceTheLastRowIsInSightNothingMoreShowsBelowIt)
{
    signIn("coach");
    open("trainee");
    turnTo(SETTINGS_PAGE);
    QQuickItem *scroller = find("contentScroller", find("trainingSettingsPage"));
    // The wheel's steps end in the margin under the last row as well as at the very end.
    for (qreal last = -1; scroller->property("contentY").toReal() != last;) {
        last = scroller->property("contentY").toReal();
        wheel(scroller, -1);
        if (bounds("approximatedTimeLabel").bottom() <= bounds(scroller).bottom()) {
            // The shadow has to be gone as soon as the last row is in sight, so it is checked
            // before settling. The arrow is given time to go and is checked after it.
            EXPECT_TRUE(findAll("bottomShadow", scroller).isEmpty()) << "at " << last;
            settle();
            EXPECT_TRUE(findAll("bottomArrow", scroller).isEmpty()) << "at " << last;
        }
    }
}

TEST_F(CoachPagesJourney, AShorterPlanKeepsItsTitlesApart)
{
    signIn("coach");
    open("nzvo");
    turnTo(PLAN_PAGE);
    screenshot("plan-short");
    expectTitlesApart();
}

TEST_F(CoachPagesJourney, ACoachReadsThePlanAndHasItEmailed)
{
    signIn("coach");
    open("trainee");
    turnTo(PLAN_PAGE);
    screenshot("plan");
    expectTitlesApart();
    EXPECT_EQ(readHelp("plan"), 1);
    tap("showDetailedCheckBox");
    screenshot("plan-detailed");
    // Checked a second time, because the titles also have to stay apart in the detailed form.
    expectTitlesApart();
    tap("downloadPDFButton");
    sendToOwnAddress();
    EXPECT_EQ(sent("get_training_plan_pdf"), (ValueList{"trainee", false, ValueList{ownAddress()}}));
}

TEST_F(CoachPagesJourney, ATraineeHasNeitherTheReportNorTheSettings)
{
    signIn("trainee");
    open("trainee");
    ASSERT_EQ(pageCount(), 4);
    // Index 3 is the report for a coach. Here it has to be the plan, with no empty place kept for
    // the two pages that a trainee lacks.
    turnTo(3);
    EXPECT_TRUE(isShown("trainingPlanPage"));
    EXPECT_FALSE(isShown("progressReportPage"));
    EXPECT_FALSE(isShown("trainingSettingsPage"));
    // Not even the data is asked for: leaving the report out also saves its request.
    EXPECT_TRUE(standIn.calls("get_questionnaire_answers").isEmpty());
}

// Each block notes the present value, scripts a refusal, makes the change and confirms the
// message. Both the control and the model behind it then have to hold the old value, since a
// difference between them would show only after a reload.
TEST_F(CoachPagesJourney, WhatTheServerRefusesComesBackAsItWas)
{
    signIn("coach");
    openSettings("trainee");
    CoachDataVO *data = TrainingModel::instance()->coachDataVO();
    const int gender = settingsPage()->property("genderIndex").toInt();
    const QString sex = data->currentUserSettings().sex;

    failNext("change_training_credentials");
    tap("genderButtonBar." + QString::number(1 - gender));
    tap("saveGender");
    dismissFailure();
    EXPECT_EQ(settingsPage()->property("genderIndex").toInt(), gender);
    EXPECT_EQ(data->currentUserSettings().sex, sex);
    EXPECT_EQ(text("saveGender"), localized("Save").toUpper());

    failNext("set_role_time_zone");
    choose("timeZoneCombobox", localized("TimeZone2"));
    dismissFailure();
    EXPECT_EQ(data->currentUserSettings().timeZoneId, 1);
    EXPECT_EQ(settingsPage()->timeZoneCombobox()->selectedData(), Value(1));

    drag("contentScroller", {0, -500});
    settle();
    const int total = data->currentDaysStatus().totNoOfDays;
    failNext("add_training_days");
    tap("incrementButton");
    tap("saveTrainingDay");
    dismissFailure();
    EXPECT_EQ(data->currentDaysStatus().totNoOfDays, total);
    // Unlike the other settings, the stepper keeps the day that was not saved, so the button stays
    // enabled for another try.
    EXPECT_TRUE(property("saveTrainingDay", "enabled").toBool());
    // Tried again, it sends the same day.
    tap("saveTrainingDay");
    // The second try sends 1 and not 2: the refused day is neither lost nor counted twice. The
    // total then grows by one.
    EXPECT_EQ(sentAt("add_training_days", 0), Value(1));
    EXPECT_EQ(data->currentDaysStatus().totNoOfDays, total + 1);

    const bool breaks = property("breaksCheckbox", "checked").toBool();
    failNext("set_treatment_setting");
    tap("breaksCheckbox");
    dismissFailure();
    EXPECT_EQ(property("breaksCheckbox", "checked").toBool(), breaks);
}

TEST_F(CoachPagesJourney, AWeightIsSavedOnlyWhenTheServerTakesIt)
{
    signIn("coach");
    openSettings("trainee");
    drag("contentScroller", {0, -500});
    drag("contentScroller", {0, -400});
    settle();
    CoachDataVO *data = TrainingModel::instance()->coachDataVO();
    const int weight = data->currentWeight();

    // With this answer a message shows and the choice falls back to the stored weight. With 105,
    // scripted further down, no message shows, and in both cases the button still reads "Save".
    standIn.script("set_training_weight", {.value = 102, .times = 1});
    tap("weight.9");
    tap("saveTrainingWeight");
    EXPECT_EQ(messageShown(), localized("TrainingWeightSaved102"));
    EXPECT_EQ(settingsPage()->selectedWeight(), weight);
    EXPECT_EQ(text("saveTrainingWeight"), localized("Save").toUpper());

    standIn.script("set_training_weight", {.value = 105, .times = 1});
    tap("weight.9");
    tap("saveTrainingWeight");
    EXPECT_FALSE(isShown("messageLabel"));
    EXPECT_EQ(text("saveTrainingWeight"), localized("Save").toUpper());

    // What is kept is what was sent, whatever is chosen while the answer is on its way.
    standIn.script("set_training_weight", {.hold = true, .times = 1});
    allowPendingRequests(1);
    // The two saves above are already recorded, so the wait below counts from here. Without it,
    // the wait could end before the held request has been sent.
    const qsizetype saves = standIn.calls("set_training_weight").size();
    tap("saveTrainingWeight");
    waitForCalls("set_training_weight", saves + 1);
    // Changes the choice while the request is under way. The tap has to come after the wait and
    // before the release, or the case is not tested.
    tap("weight.2");
    ASSERT_EQ(standIn.release(), 1);
    allowPendingRequests(0);
    EXPECT_EQ(messageShown(), localized("TrainingWeightSaved101"));
    // 15 belongs to weight.9, which was still chosen when Save was tapped, and not to weight.2.
    EXPECT_EQ(data->currentWeight(), 15);
}

TEST_F(CoachPagesJourney, LateAnswersStillReachAFilledPage)
{
    signIn("coach");
    // The answers have to be held before the page opens, because opening it sends both requests.
    standIn.script("get_training_status", {.hold = true, .times = 1});
    standIn.script("get_extended_plans", {.hold = true, .times = 1});
    allowPendingRequests(2);
    openSettings("trainee");
    waitForCalls("get_training_status", 1);
    waitForCalls("get_extended_plans", 1);
    // Until its answer is there, each control stays disabled, so a coach cannot act on a status or
    // on plans that are not known yet.
    EXPECT_FALSE(property("trainingStatusComboBox", "enabled").toBool());
    EXPECT_FALSE(property("extendedTrainingButton", "enabled").toBool());

    ASSERT_EQ(standIn.release(), 2);
    allowPendingRequests(0);
    settle();
    EXPECT_TRUE(property("trainingStatusComboBox", "enabled").toBool());
    EXPECT_TRUE(property("extendedTrainingButton", "enabled").toBool());

    // A plus extension whose answer names no login opens nothing.
    standIn.script("extend_training", {.value = 101, .times = 1});
    drag("contentScroller", {0, -500});
    settle();
    tap("extendedTrainingPlusButton");
    EXPECT_FALSE(isShown("newUserName"));
}

TEST_F(CoachPagesJourney, AGenderIsSentWithTheBirthDateThatTheChooserShowsWhenNoneIsStored)
{
    signIn("coach");
    // The scripted settings leave out the birth date, so the chooser starts without a valid one.
    standIn.script("get_user_settings",
                   {.value = Record{{"username", "trainee"}, {"sex", "m"}, {"timezone", 1}}, .times = 1});
    openSettings("trainee");
    EXPECT_FALSE(settingsPage()->birthdayDateChooser()->selectedDate().isValid());

    tap("genderButtonBar.1");
    tap("saveGender");
    // A gender without a birth date is not sent, and the button still reads "Save", so nothing
    // claims to be stored.
    EXPECT_TRUE(standIn.calls("change_training_credentials").isEmpty());
    EXPECT_EQ(text("saveGender"), localized("Save").toUpper());

    tap("birthdayDateChooser");
    const MobileDateChooser *chooser = settingsPage()->birthdayDateChooser();
    // Takes the row before the current one, so that the pick is a real change. The current index
    // has to be above 0, or there is no such row and tapRow() fails.
    const QString year = chooser->years().value(chooser->yearIndex() - 1);
    tapRow("yearList", year);
    tap("saveGender");
    EXPECT_EQ(sentAt("change_training_credentials", 0), Value(year));
    // The gender chosen before the first, unsent attempt is still the one that goes out.
    EXPECT_EQ(sentAt("change_training_credentials", 2), Value("f"));
    EXPECT_EQ(text("saveGender"), localized("Saved").toUpper());
}

} // namespace
