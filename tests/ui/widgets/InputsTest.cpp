/*
 * Puts input widgets and the log console into a test window, works them by taps, typing and holds,
 * and checks the signals, texts and pixels that result. C++ models are shown through their skins,
 * while plain fields are loaded from short QML texts. Whatever depends on time, such as the
 * strength dot or the console's hold, is reached by advancing the test's clock.
 */
#include "WidgetTest.h"
#include "base/util/Logger.h"
#include "base/util/PasswordUtils.h"
#include "ui/widgets/console/LoggerComponent.h"
#include "ui/widgets/inputs/NumericStepper.h"
#include "ui/widgets/pickers/MobileComboBox.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

using InputsTest = WidgetTest;

TEST_F(InputsTest, TheStepperCountsUpToItsMaximum)
{
    NumericStepper stepper;
    stepper.setMinimum(12);
    stepper.setMaximum(14);
    show("NumericStepperSkin", "stepper", &stepper);
    const QSignalSpy changes(&stepper, &NumericStepper::change);

    // The value starts at the minimum of 12, so the first two taps give 13 and 14. The third finds
    // the maximum and must not signal a change.
    for (int i = 0; i < 3; ++i)
        tap("incrementButton");
    EXPECT_EQ(text("stepperValue"), "14");
    EXPECT_EQ(changes, (QList<QVariantList>{{12, 13}, {13, 14}}));

    stepper.setValue(5);
    EXPECT_EQ(stepper.value(), 12);
}

TEST_F(InputsTest, ATapClearsOnlyThePlaceholderPassword)
{
    // The first tap removes the placeholder, or "secret" would be added to it. The second tap
    // finds typed text and must leave it alone.
    QQuickItem *field = load("PasswordTextInput { objectName: 'field' }", {{"text", PasswordUtils::DUMMY_PASSWORD}});
    tap("field");
    type("secret");
    tap("field");
    EXPECT_EQ(text("field"), "secret");

    field->setProperty("passwordStrength", 9);
    advance(1100ms);
    EXPECT_EQ(colorAt("strengthDot"), QColor(Qt::green));
}

TEST_F(InputsTest, OnAndroidAnInputHasAClearButtonBesideItsOwn)
{
    // The device is set before the field is loaded, so that the field is built for Android.
    useDevice({.os = OperatingSystem::Android});
    QQuickItem *field = load("TextInputWithButton { objectName: 'field'; buttonLabel: 'GO' }");
    const QSignalSpy clicks(field, SIGNAL(buttonClick()));

    type("field", "anna");
    tap("textInputButton");
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(text("field"), "anna");
    tap("clearTextButton");
    EXPECT_EQ(text("field"), "");
}

TEST_F(InputsTest, AFieldsRuleStaysGreyWhileItIsInUse)
{
    MobileComboBox combo;
    combo.setDataProvider({{.label = "Anna"}, {.label = "Bert"}});
    load("Column { id: fields; required property QtObject combo; x: 50; y: 50; spacing: 30;"
         "  TextField { objectName: 'textField'; width: 300 }"
         "  TextArea { objectName: 'textArea'; width: 300 }"
         "  PasswordTextInput { objectName: 'password'; width: 300 }"
         "  TextInputWithButton { objectName: 'search'; buttonLabel: 'GO'; width: 300 }"
         "  MobileComboBoxSkin { objectName: 'combo'; combo: fields.combo; width: 300 } }",
         {{"combo", QVariant::fromValue(&combo)}});

    // The two rows of pixels at the field's bottom edge are the rule, and those just above and below it are not.
    const auto expectOneGreyRule = [this](const char *name) {
        const QRect field = bounds(name).toRect();
        const QImage image = grab();
        QList<bool> isRule;
        // QRect::bottom() is the last row inside the rectangle. For a field at 50 with a height of
        // 40 it is 89, so rows 87 to 91 are read and 88 and 89 must be grey.
        for (int y = field.bottom() - 2; y <= field.bottom() + 2; ++y)
            isRule.append(image.pixelColor(field.center().x(), y) == QColor(0xD5D8D7));
        EXPECT_EQ(isRule, QList<bool>({false, true, true, false, false})) << name;
    };
    for (const char *field : {"textField", "textArea", "password", "search"}) {
        expectOneGreyRule(field);
        tap(field, QPointF(20, bounds(field).height() / 2));
        expectOneGreyRule(field);
    }
    // A tap would open the drop-down list, so the combo box is checked while it is held down.
    pressOn("combo");
    expectOneGreyRule("combo");
    release();
    closeWindow();
}

TEST_F(InputsTest, TheLogConsoleOpensOnAnUnbrokenHoldOnly)
{
    LoggerComponent console;
    show("LoggerComponentSkin", "view", &console, "width: 700; height: 200");
    // The message contains markup, which the log must show as escaped text and not as an image.
    Logger::logDebug("before <img src='x'>");

    pressOn("logHotSpot");
    advance(2900ms);
    release();
    // The 2900 ms of the first hold must not carry over to this one. Leaving the spot and coming
    // back also breaks the hold, so even 4 s more do not open the console.
    pressOn("logHotSpot");
    moveBy({-100, 0});
    moveBy({100, 0});
    advance(4s);
    release();
    EXPECT_FALSE(isShown("logConsole"));

    pressOn("logHotSpot");
    advance(3s);
    release();
    EXPECT_TRUE(isShown("logConsole"));
    EXPECT_THAT(text("logText"), HasText("before &lt;img"));

    tap("logHotSpot");
    // The tap closes the console, and the wait shows that it left no hold counting that would open
    // it again.
    advance(4s);
    EXPECT_FALSE(isShown("logConsole"));
    closeWindow();
}
