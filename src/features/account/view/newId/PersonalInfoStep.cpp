/*
 * Collects the trainee's gender, month of birth and time zone. The chooser and the map report
 * through signals, whose handlers write to the shared training record, while a gender is written
 * directly. The index, the summary and the create button's state are then read back from that
 * record. A newly selected product puts both controls back to rest.
 */
#include "features/account/view/newId/PersonalInfoStep.h"

#include "base/consts/AppConsts.h"
#include "session/model/MainModel.h"
#include "session/vo/BaseUserVO.h"

#include <algorithm>

namespace {

constexpr int RESTING_MAP_ZONE = 8;

// From a control's place in the whole application, the navigation panel included.
constexpr QPointF CAPTION_HOLE_PADDING{-115, -40};
constexpr double CAPTION_TEXT_X = 130;
constexpr QPointF BUTTON_HOLE_PADDING{-103, -65};
constexpr QPointF BUTTON_TEXT_OFFSET{-103, -415};

TimeZoneVO zoneWithId(int id)
{
    // An ID that the model doesn't know still gives a zone with that ID, so callers need no check.
    return MainModel::instance()->timeZones().value(id, TimeZoneVO(id, {}));
}

} // namespace

PersonalInfoStep::PersonalInfoStep(TrainingDataVO &record, QObject *parent)
    : WizardPage(record, parent)
{
    connect(MainModel::instance(), &MainModel::productSelectionChanged, this, &PersonalInfoStep::initiateViewReset);
    connect(&m_birthDateChooser, &MobileDateChooser::change, this, [this] {
        trainingData().set(&TrainingChoices::birthDate, m_birthDateChooser.selectedDate());
        focusCreateButtonOnceEnabled();
    });
    connect(&m_map, &MapComponent::timeZoneChanged, this,
            [this] { trainingData().set(&TrainingChoices::timeZone, m_map.currentTimeZone()); });
    // Sets the chooser's title at once, without waiting for a first change of language. The class
    // is named because a constructor's virtual call goes no further than its own class.
    PersonalInfoStep::updateStrings();
}

QStringList PersonalInfoStep::genders()
{
    QStringList texts;
    std::ranges::transform(MainModel::instance()->GENDERS(), std::back_inserter(texts), &EnumVO::display);
    return texts;
}

int PersonalInfoStep::genderIndex() const
{
    // -1 selects nothing, both before a choice and for a gender that the model's list lacks.
    return choices().gender ? int(MainModel::instance()->GENDERS().indexOf(*choices().gender)) : -1;
}

QString PersonalInfoStep::summary() const
{
    if (!choices().birthDate.isValid())
        return {};
    // Only the first letter of the gender is used: "Female" gives "F, " before the month and the
    // zone's short name.
    const QString gender = choices().gender ? choices().gender->display.left(1) + ", " : QString();
    const QString zone = choices().timeZone ? choices().timeZone->shortName() : QString();
    return gender + m_birthDateChooser.label() + ' ' + zone;
}

void PersonalInfoStep::chooseDefaultTimeZone()
{
    // A zone already in the record is kept, so repeated calls don't undo the user's choice.
    const auto coach = MainModel::instance()->user();
    if (choices().timeZone || !coach)
        return;
    const TimeZoneVO zone = zoneWithId(coach->timeZoneId);
    // The map goes first because its signal handler also writes a zone to the record; in the other
    // order the map's zone would win.
    m_map.setCurrentTimeZone(zone);
    // The map has no band for the two outermost zones and passes on their twins; the coach's own is the one to send.
    trainingData().set(&TrainingChoices::timeZone, zone);
}

void PersonalInfoStep::chooseGender(int index)
{
    // The index must come from `genders()`, which has the same order; `at` does no fallback for
    // one out of range.
    trainingData().set(&TrainingChoices::gender, MainModel::instance()->GENDERS().at(index));
    focusCreateButtonOnceEnabled();
}

void PersonalInfoStep::onKeyDown()
{
    m_birthDateChooser.closeDropDown();
    focusItem("createIdButton");
}

void PersonalInfoStep::updateStrings()
{
    m_birthDateChooser.setTitle(MainModel::localized("NewIDChooseMonth"));
    WizardPage::updateStrings();
}

QList<HelpDataVO> PersonalInfoStep::getHelpItems()
{
    const QString topic = "NewIDInfo";
    // Moves a position within the page to one in the application by adding the panel's width to x.
    const auto anchorOf = [this](const QString &name) {
        return helpRect(name).topLeft() + QPointF(AppConsts::NAVIGATION_PANEL_WIDTH, 0);
    };

    QList<HelpDataVO> bubbles;
    for (const char *caption : {"genderLabel", "birthDateLabel", "timeZoneLabel"}) {
        // The number follows from the bubbles so far, so the captions get 1 to 3 and the button
        // gets 4. It also picks the texts, so the order here must match theirs.
        bubbles.append(bubble(topic, int(bubbles.size()) + 1, anchorOf(caption), CAPTION_HOLE_PADDING));
        bubbles.last().labelX = anchorOf(caption).x() + CAPTION_TEXT_X;
    }
    const QPointF button = anchorOf("createIdButton");
    bubbles.append(bubble(topic, int(bubbles.size()) + 1, button, BUTTON_HOLE_PADDING));
    bubbles.last().labelX = button.x() + BUTTON_TEXT_OFFSET.x();
    bubbles.last().labelY = button.y() + BUTTON_TEXT_OFFSET.y();
    return bubbles;
}

void PersonalInfoStep::initiateViewReset()
{
    // Forgets the earlier state, so that completing the page again counts as a fresh change and
    // moves the focus once more.
    m_couldCreate = false;
    m_birthDateChooser.setSelectedDate({});
    m_map.setCurrentTimeZone(zoneWithId(RESTING_MAP_ZONE));
}

void PersonalInfoStep::focusCreateButtonOnceEnabled()
{
    // `exchange` stores the new state and returns the old one, and the right side then reads the
    // new one. Only a step from false to true moves the focus; a later edit of a complete page
    // goes from true to true and leaves it alone.
    if (!std::exchange(m_couldCreate, canCreate()) && m_couldCreate)
        focusItem("createIdButton");
}
