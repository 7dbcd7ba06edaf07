#include "WidgetTest.h"
#include "base/util/Logger.h"
#include "base/util/PasswordUtils.h"
#include "ui/widgets/console/LoggerComponent.h"
#include "ui/widgets/inputs/NumericStepper.h"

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

    for (int i = 0; i < 3; ++i)
        tap("incrementButton");
    EXPECT_EQ(text("stepperValue"), "14");
    EXPECT_EQ(changes, (QList<QVariantList>{{12, 13}, {13, 14}}));

    stepper.setValue(5);
    EXPECT_EQ(stepper.value(), 12);
}

TEST_F(InputsTest, ATapClearsOnlyThePlaceholderPassword)
{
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

TEST_F(InputsTest, TheLogConsoleOpensOnAnUnbrokenHoldOnly)
{
    LoggerComponent console;
    show("LoggerComponentSkin", "view", &console, "width: 700; height: 200");
    Logger::logDebug("before <img src='x'>");

    pressOn("logHotSpot");
    advance(2900ms);
    release();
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
    advance(4s);
    EXPECT_FALSE(isShown("logConsole"));
    closeWindow();
}
