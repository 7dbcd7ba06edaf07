/*
 * Walks through the wizard that creates a training ID: a product, its schedule where it has one,
 * the trainee, and then the new credentials. The tests compare the request for the new training
 * with what was tapped, and the end dates with ones counted from the application's own clock. They
 * also follow what a choice resets, what a failure leaves behind and what the help shows on each
 * page.
 */
#include "AccountFixture.h"

#include "base/platform/Clock.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/IMainController.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Tiles are named by their position, so these two depend on the order in which the products are
// listed.
constexpr const char *VN_TILE = "productTile0";
constexpr const char *KX_TILE = "productTile1";

class NewIDJourney : public AccountFixture
{
protected:
    void openWizard(const QString &account)
    {
        signIn(account);
        goToView(AppViews::NEW_ID_VIEW);
    }

    /// A girl who was born two years ago this month. The picture of the open chooser is taken under the name given.
    void describeTrainee(const QString &picture = {})
    {
        tap("genderButtonBar.1");
        // The gender alone is not enough; the button needs the birth date too.
        EXPECT_FALSE(isReachable("createIdButton"));
        tap("birthDateChooser");
        // Only the year is tapped. The month stays as the chooser offers it, which the tests
        // expect to be the current one.
        tapRow(find("yearList"), QString::number(born().year()));
        if (!picture.isEmpty())
            screenshot(picture);
        // Escape closes the chooser and keeps the year that was picked.
        press(Qt::Key_Escape);
        settle();
    }

    static QDate today() { return Clock::instance()->now().date(); }
    // From 29 February this gives 28 February, so the month is the same in a leap year too.
    static QDate born() { return today().addYears(-2); }
    static QString endDateAfter(int days)
    {
        // Counts from tomorrow: on 1 March, 35 days give 6 April.
        return QLocale("en_US").toString(today().addDays(1 + days), "MMMM d, yyyy");
    }
    // Takes what follows the first colon and blank, so a label ending in ": 12" gives 12. Text
    // that is no number gives 0.
    int idsLeft() const { return text("quotaLabel").section(": ", 1).toInt(); }
    QString value(const char *row) const { return property(row, "value").toString(); }
};

TEST_F(NewIDJourney, CreatesAnIdThatCanBeCopiedMailedAndSignedInWith)
{
    openWizard("coach");
    const int quota = idsLeft();
    EXPECT_FALSE(isShown("noProductsState"));
    screenshot("new-id-product");
    // No product is chosen yet, so tapping a later step must lead nowhere.
    tap("crumb1");
    EXPECT_FALSE(isShown("paginationDots"));

    tap(KX_TILE);
    // The end date for the schedule the product starts with; the two taps below shorten it from 56
    // days to 51.
    EXPECT_TRUE(text("endDateLabel").endsWith(endDateAfter(56)));
    tap("lengthButtonBar.1");
    tap("frequencyButtonBar.1");
    EXPECT_EQ(text("crumb1"), "35 min, 4 days");
    screenshot("new-id-schedule");

    tap("crumb2");
    EXPECT_EQ(text("mapZoneOffset"), "UTC+01");
    screenshot("new-id-trainee-empty");
    describeTrainee("new-id-birth-date");
    tap("mapBackButton");
    screenshot("new-id-trainee");
    tap("createIdButton");

    // The birth date goes out as year and month, without the day.
    EXPECT_EQ(sent("start_new_training"),
              (ValueList{2935, "xx-XX", born().year(), born().month(), "F", 4, 0, 0, 0, nullptr}));
    EXPECT_EQ(value("newEndDate"), endDateAfter(51));
    // Both are kept here because the clipboard, the mailed sheet and the sign-in at the end are
    // compared with them, the last after this page has closed.
    const QString userName = value("newUserName");
    const QString password = value("newPassword");
    screenshot("new-id-credentials");

    tap("copyButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Username: " + userName + ", Password: " + password);
    screenshot("new-id-copied");
    EXPECT_EQ(dismissMessage(), localized("copyCreditsMessage"));

    tap("pdfButton");
    screenshot("new-id-mail");
    tap("sendButton");
    EXPECT_EQ(tip(), localized("sendMailSuccess"));
    const Value sheet = sent("get_user_details_pdf").value(0);
    EXPECT_EQ(sheet["password"], Value(password));
    EXPECT_EQ(sheet["programVersion"], Value("Aldova KX"));
    // Checked after the password has been shown, copied and mailed, so none of these steps may
    // have logged it.
    EXPECT_FALSE(logText().contains(password));

    tap("closeButton");
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    goToView(AppViews::NEW_ID_VIEW);
    // The new ID has used up one of the quota, and the wizard opens again without the earlier
    // product.
    EXPECT_EQ(idsLeft(), quota - 1);
    EXPECT_EQ(text("crumb0"), "");

    IMainController::instance()->logout();
    submitLogin(userName, password);
    EXPECT_EQ(MainModel::instance()->user()->userName, userName);
}

TEST_F(NewIDJourney, AnotherProductStartsAfreshAndVNSkipsTheSchedule)
{
    openWizard("coach");
    tap(KX_TILE);
    tap("lengthButtonBar.2");
    tap("nextButton");
    describeTrainee();
    tap("mapForwardButton");
    tap("crumb0");
    screenshot("new-id-product-chosen");

    // This product has no schedule page, so the tap leads straight to the trainee, and two pages
    // remain. The details entered for the other product are gone.
    tap(VN_TILE);
    EXPECT_TRUE(isReachable("genderButtonBar.0"));
    EXPECT_EQ(property("paginationDots", "count"), 2);
    EXPECT_EQ(text("crumb2"), "");
    EXPECT_EQ(text("birthDateChooser"), localized("NewIDChooseMonth"));
    // With the schedule left out, the second crumb now stands for the trainee page.
    tap("crumb1");
    describeTrainee();
    tap("createIdButton");

    EXPECT_EQ(sent("start_new_training"),
              (ValueList{3115, "xx-XX", born().year(), born().month(), "F", 5, 0, 0, 1, nullptr}));
    EXPECT_EQ(value("newEndDate"), endDateAfter(35));

    // Logs out while the new credentials still show, which must not hold up the way to the login
    // view.
    IMainController::instance()->logout();
    settle();
    EXPECT_EQ(currentView(), AppViews::LOGIN_VIEW);
}

TEST_F(NewIDJourney, AFailureShowsOneMessageAndAVisitHasOneAttempt)
{
    openWizard("svensk");
    EXPECT_TRUE(text("quotaLabel").endsWith(": 0"));

    // First the stand-in's own refusal, which both servers give; then an answer without a training.
    for (const int requests : {2, 1}) {
        tap(VN_TILE);
        describeTrainee("new-id-birth-date-swedish");
        tap("createIdButton");
        screenshot("new-id-failed");
        EXPECT_EQ(dismissMessages(openDialogs()), QStringList{localized("NewIDQuotaIsOut")});
        // The second tap must send nothing: the number of requests is still that of the first
        // attempt.
        tap("createIdButton");
        EXPECT_EQ(standIn.calls("start_new_training").size(), requests);

        standIn.clearCalls();
        // Prepares the second pass, in which the server answers without an error but with no
        // training. Leaving the view and coming back is what allows another attempt.
        standIn.script("start_new_training", {.value = nullptr});
        tap("homeButton");
        goToView(AppViews::NEW_ID_VIEW);
    }
}

TEST_F(NewIDJourney, WithoutProductsThereAreNoTiles)
{
    // Set before the sign-in, so that the empty list is in place whenever the products are asked
    // for.
    standIn.script("get_products", {.value = ValueList()});
    openWizard("coach");
    EXPECT_FALSE(isShown(VN_TILE));
    EXPECT_FALSE(isShown("productPrompt"));
    EXPECT_TRUE(isShown("noProductsState"));
    EXPECT_EQ(text("noProductsState"), localized("NewIDNoProducts"));
    screenshot("new-id-no-products");
}

TEST_F(NewIDJourney, HelpExplainsThePageThatShows)
{
    openWizard("coach");
    // The text keys are put together from the topic and the number: "NewIDInfo" and 4 give
    // "NewIDInfoHelpHeader4". The help is closed again at the end, as the caller goes on to tap
    // the page beneath.
    const auto readHelp = [this](const QString &topic, int bubbles) {
        tap("helpButton");
        EXPECT_EQ(findAll("paginationDots").size(), 1) << "only those of the help";
        for (int number = 1; number <= bubbles; ++number) {
            EXPECT_EQ(text("helpHeader"), localized(topic + "HelpHeader" + QString::number(number)));
            screenshot(QString("new-id-help-%1-%2").arg(topic).arg(number));
            press(Qt::Key_Right);
            settle();
        }
        tap("helpButton");
    };
    readHelp("NewIDProduct", 3);
    tap(KX_TILE);
    readHelp("NewIDSettings", 3);
    tap("nextButton");
    readHelp("NewIDInfo", 4);
}

} // namespace
