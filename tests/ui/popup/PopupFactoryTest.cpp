/*
 * Tests how PopupFactory opens a dialog and how its result, cancelling and closing reach the
 * caller. The fixture registers ChoicePopup, and open() shows it with handlers that append to
 * events, so both the number and the order of the calls can be compared as one list. The factory
 * is a shared instance, so the tests also count the popups it still holds. The last test covers
 * the height worked out for a message box.
 */
#include "support/ScopedTest.h"

#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"

namespace {

struct ChoicePopup : BasePopup
{
    using Data = QStringList;
    using Result = QString;

    void setExtData(const Data &data) { choices = data; }
    // Needs setExtData() to have run, and an index within the list.
    void choose(int index) { acceptWith(choices.at(index)); }

    QStringList choices;
};

// Carries the class along with the key, so showPopup(CHOICE, ...) returns a ChoicePopup and passes
// its Data and Result types.
constexpr PopupType<ChoicePopup> CHOICE{QLatin1StringView("CHOICE")};

} // namespace

class PopupFactoryTest : public ScopedTest
{
protected:
    PopupFactoryTest() { factory->registerPopup(CHOICE); }

    ChoicePopup *open(QObject *context)
    {
        const auto chosen = [this](const QString &choice) {
            events.append(choice);
            // Hides the popups from inside the ok handler, while this one is still being accepted;
            // it must still report a single "closed".
            if (choice == "log out")
                factory->hideAllPopups();
        };
        ChoicePopup *popup = factory->showPopup(
            CHOICE, {.extData = {"stay", "log out"}, .context = context, .okHandler = chosen, .cancelHandler = [this] {
                         events.append("cancel");
                     }});
        // Bound to the factory and not to the caller's context, so "closed" is recorded even after
        // that context is destroyed.
        QObject::connect(popup, &BasePopup::closed, factory, [this] { events.append("closed"); });
        return popup;
    }

    PopupFactory *factory = PopupFactory::instance();
    QStringList events;
};

TEST_F(PopupFactoryTest, HoweverADialogEndsItClosesOnceAndCallsNothingAfterwards)
{
    const std::pair<std::function<void(ChoicePopup *)>, QStringList> cases[] = {
        {[](ChoicePopup *popup) { popup->choose(0); }, {"stay", "closed"}},
        {[](ChoicePopup *popup) { popup->choose(1); }, {"log out", "closed"}},
        {&BasePopup::cancel, {"cancel", "closed"}},
        {&BasePopup::close, {"closed"}},
        {[this](ChoicePopup *) { factory->hideAllPopups(); }, {"closed"}},
    };
    for (const auto &[end, expected] : cases) {
        events.clear();
        ChoicePopup *popup = open(factory);
        end(popup);
        // The dialog has already ended, so these two calls must add nothing. They also need the
        // pointer to be valid still, so a popup may not be deleted in the very call that closes
        // it.
        popup->choose(0);
        popup->cancel();
        EXPECT_EQ(events, expected);
        EXPECT_EQ(factory->popupMapLength(), 0);
    }
}

TEST_F(PopupFactoryTest, AHandlerDoesNotOutliveItsContext)
{
    auto context = std::make_unique<QObject>();
    ChoicePopup *popup = open(context.get());
    // With the context gone its ok handler is dropped, so choose() closes the dialog without
    // recording "stay".
    context.reset();
    popup->choose(0);
    EXPECT_EQ(events, QStringList{"closed"});
}

TEST_F(PopupFactoryTest, AKeyWithoutAClassOpensNothingAndADialogThatIsNotModalDimsNothing)
{
    EXPECT_EQ(factory->showPopup(PopupTypes::QUESTIONNAIRE_POPUP), nullptr);
    EXPECT_TRUE(factory->showPopup(CHOICE.key, {.modal = false, .partialOverlay = true})->dimArea().isEmpty());
    // The key that had no class left no entry behind; the one popup counted is the CHOICE dialog.
    EXPECT_EQ(factory->popupMapLength(), 1);
}

TEST_F(PopupFactoryTest, AMessageBoxStartsFromTheAreaOfItsText)
{
    EXPECT_NEAR(MessagePopup::heightFor({600, 20}, 80), 157.46, 0.01);
    // The text 600 wide has 7.5 times the area of this one, yet its box is only about half as high
    // again: 157.46 against 104.81.
    EXPECT_NEAR(MessagePopup::heightFor({80, 20}, 80), 104.81, 0.01);
    EXPECT_NEAR(MessagePopup::heightFor({100, 20}, 80), 111.62, 0.01);
}
