/*
 * Runs a page of settings for the training whose details are open, from its status and password to
 * its days, weight and plan extensions. `commitData` copies the records of the shared
 * `TrainingModel` into the page's own fields and controls, and the signal `changed` follows each
 * refill. Saving goes through `TrainingsController`, with callbacks that have this page as their
 * context. Some saves write the new value into the shared record at once and put the old one back
 * on a fault or a drop, while others touch the record only on success. `m_saved` names the buttons
 * that now read as saved.
 */
#include "features/details/pages/TrainingExtendedFifthView.h"

#include "base/platform/Clock.h"
#include "base/reflections/Ecma.h"
#include "base/util/PasswordUtils.h"
#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/settings/ChooseTrainingPlanPopup.h"
#include "features/details/settings/TrainingWeight.h"
#include "session/model/MainModel.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"
#include "ui/popup/PopupTypes.h"

#include <algorithm>

namespace {

// The two answers to a new weight that `onWeightAnswer` acts on.
constexpr int WEIGHT_SAVED = 101;
constexpr int WEIGHT_NOT_APPLIED = 102;

TrainingsController *controller()
{
    return TrainingsController::instance();
}

// Asked for at each use rather than kept, since the row can be replaced while the page lives; see
// `trainingDataReplaced` in the constructor.
const TrainingListVO &training()
{
    return TrainingModel::instance()->extendedTrainingInfo()->trainingData();
}

void showMessage(const QString &key, const QObject *context = nullptr, std::function<void()> onOk = {})
{
    PopupFactory::instance()->showPopup(
        PopupTypes::MESSAGE_POPUP,
        {.message = MainModel::localized(key), .modal = true, .context = context, .okHandler = std::move(onOk)});
}

// The password fields start out holding the dummy password, so that text counts as nothing typed,
// just like an empty field.
bool isTyped(const QString &text)
{
    return !text.isEmpty() && text != PasswordUtils::DUMMY_PASSWORD;
}

} // namespace

TrainingExtendedFifthView::TrainingExtendedFifthView()
{
    m_birthdayDateChooser.setMinDate(QDate(1920, 1, 1));
    m_birthdayDateChooser.setMaxDate(Clock::instance()->now().date());
    m_trainingStatusComboBox.setDataProvider(
        {{.label = MainModel::localized("ongoing")}, {.label = MainModel::localized("canceled")}});

    // Opening the chooser is taken as the start of an edit, so the button offers to save again
    // even if the same date is then picked.
    connect(&m_birthdayDateChooser, &DropDown::isOpenChanged, this, [this] {
        if (m_birthdayDateChooser.isOpen())
            markSaved("birthday", false);
    });
    connect(&m_timeZoneCombobox, &DropDown::close, this, &TrainingExtendedFifthView::sendZone);
    connect(&m_trainingStatusComboBox, &DropDown::close, this, &TrainingExtendedFifthView::sendStatus);
    connect(&m_daysStepper, &NumericStepper::change, this, [this] {
        m_daysSaveEnabled = true;
        markSaved("days", false);
    });
    connect(MainModel::instance(), &MainModel::timeZonesChange, this, [this] {
        // The selection is read before the list is replaced and set again afterwards, so that a
        // new list of zones does not lose the trainee's zone.
        const Value zone = m_timeZoneCombobox.selectedData();
        QList<ComboItem> zones;
        for (const TimeZoneVO &each : MainModel::instance()->timeZonesCollection())
            zones.append({.label = each.toString(), .data = each.id});
        m_timeZoneCombobox.setDataProvider(zones);
        m_timeZoneCombobox.setSelectedData(zone);
    });
    // Runs the handler above once by hand, so that zones which are already loaded fill the box
    // now. It has to precede `commitData`, which selects the trainee's zone from that list.
    emit MainModel::instance()->timeZonesChange();

    // These may arrive after the page was filled.
    connect(coachData(), &CoachDataVO::trainingStatusChanged, this, &TrainingExtendedFifthView::fillStatus);
    connect(coachData(), &CoachDataVO::extendedPlansChanged, this, &TrainingExtendedFifthView::fillExtensions);
    connect(coachData(), &CoachDataVO::daysStatusKept, this, &TrainingExtendedFifthView::fillDays);
    connect(TrainingModel::instance()->extendedTrainingInfo(), &ExtendedTrainingInfo::trainingDataReplaced, this,
            &TrainingExtendedFifthView::fillStatus);

    // Both are named with their class, so it is plain that the constructor runs these versions and
    // not those of a subclass.
    TrainingExtendedFifthView::commitData();
    TrainingExtendedFifthView::updateStrings();
}

CoachDataVO *TrainingExtendedFifthView::coachData()
{
    return TrainingModel::instance()->coachDataVO();
}

int TrainingExtendedFifthView::roleId()
{
    return Ecma::toInt32(training().roleid);
}

QStringList TrainingExtendedFifthView::genders() const
{
    QStringList labels;
    for (const EnumVO &gender : MainModel::instance()->GENDERS())
        labels.append(gender.display);
    return labels;
}

QStringList TrainingExtendedFifthView::weightLabels()
{
    QStringList labels;
    for (const int weight : TrainingWeight::steps())
        labels.append(TrainingWeight::label(weight));
    return labels;
}

// The index points into the list of steps. Should it lie outside, `value` gives 0 rather than
// reading past the end.
int TrainingExtendedFifthView::selectedWeight() const
{
    return TrainingWeight::steps().value(m_selectedWeightIndex);
}

// Maps each button's name to its text. The names must be the ones given to `markSaved`, or a
// button would never change its label.
QVariantMap TrainingExtendedFifthView::saveLabels() const
{
    QVariantMap labels;
    for (const QString button : {"gender", "birthday", "password", "days", "weight"})
        labels.insert(button, MainModel::localized(m_saved.contains(button) ? "Saved" : "Save").toUpper());
    return labels;
}

/// All save buttons are as wide as the password's label asks.
int TrainingExtendedFifthView::saveButtonWidth() const
{
    constexpr int LETTER = 10;
    constexpr int PADDING = 20;
    const QString label = saveLabels().value("password").toString();
    // Ten units a letter and twenty of padding, held between 85 and 115: a label of 5 letters asks
    // for 70 and gets 85, one of 8 gets 100, and one of 10 asks for 120 and gets 115.
    return std::clamp(LETTER * int(label.size()) + PADDING, 85, 115);
}

// Discards whatever was being edited and shows what the records hold. The marks in `m_saved` stay,
// so a caller that wants fresh labels clears them first, as `resetViewData` does.
void TrainingExtendedFifthView::commitData()
{
    CoachDataVO *data = coachData();
    const SettingsVO &settings = data->currentUserSettings();

    m_password = m_confirmation = PasswordUtils::DUMMY_PASSWORD;
    m_passwordStrength = 0;
    // Any sex other than "m", an empty one included, selects the second entry.
    m_genderIndex = settings.sex.toLower() == "m" ? 0 : 1;
    m_birthdayDateChooser.setSelectedDate(settings.birthDate.date());
    m_timeZoneCombobox.setSelectedData(settings.timeZoneId);
    fillStatus();

    fillDays();

    const TreatmentInfoVO &info = data->currentTreatmentInfo();
    m_zrtVisible = info.hasZRTAddUp;
    m_zrtChecked = info.zrtAddUpEnabled;
    m_breaksVisible = info.hasForcedBreak;
    m_breaksChecked = info.forcedBreakEnabled;

    // `indexOf` gives -1 for a weight that is not among the steps, which then selects the first
    // step. This has to come before `fillTimes`, whose estimate uses the selected weight.
    m_selectedWeightIndex = std::max(0, int(TrainingWeight::steps().indexOf(data->currentWeight())));
    fillExtensions();
    m_timesVisible = data->currentAverageTrainingTime() > 0;
    fillTimes();
    emit changed();
}

bool TrainingExtendedFifthView::resetViewData()
{
    m_saved.clear();
    commitData();
    return true;
}

// The box lists the current status and, if the server proposes a different one, that as a second
// entry. With a single entry there is nothing to choose, so the box is disabled. The current
// status is always entry 0, which is why a refill selects it.
void TrainingExtendedFifthView::fillStatus()
{
    const QString current = training().trainingStatusDisplay();
    const QString proposed = coachData()->newTrainingStatus();
    QList<ComboItem> items{{.label = current}};
    if (!proposed.isEmpty() && proposed != current)
        items.append({.label = proposed});
    m_trainingStatusComboBox.setDataProvider(items);
    m_trainingStatusComboBox.setSelectedIndex(0);
    m_statusEnabled = items.size() > 1;
    emit changed();
}

void TrainingExtendedFifthView::fillDays()
{
    // The limits first, so that the value is not held to the last training's.
    const DaysStatusVO &days = coachData()->currentDaysStatus();
    // The range runs from the days the training has to those it could have: with 25 days and 5
    // more allowed, the stepper goes from 25 to 30 and starts at 25.
    m_daysStepper.setMinimum(days.totNoOfDays);
    m_daysStepper.setMaximum(days.totNoOfDays + days.daysThatCanBeAdded);
    m_daysStepper.setValue(days.totNoOfDays);
    // Comes after `setValue`, so that the button ends up disabled even if filling the stepper sets
    // off the handler of its `change`.
    m_daysSaveEnabled = false;
    emit changed();
}

void TrainingExtendedFifthView::fillExtensions()
{
    m_extensionEnabled = !coachData()->extendedPlans().isEmpty();
    m_extensionPlusVisible = !coachData()->extendedPlansPlus().isEmpty();
    emit changed();
}

// Shows the present average time beside an estimate for the selected weight, scaled from the
// weight now in force. It is to be called after either weight changes.
void TrainingExtendedFifthView::fillTimes()
{
    const double average = coachData()->currentAverageTrainingTime();
    m_averageTimeText = TrainingWeight::timeText("WeightChangeTimeApproximationPrefix1", average);
    m_approximatedTimeText =
        TrainingWeight::timeText("WeightChangeTimeApproximationPrefix2",
                                 TrainingWeight::estimate(average, coachData()->currentWeight(), selectedWeight()));
    emit changed();
}

void TrainingExtendedFifthView::markSaved(const QString &button, bool saved)
{
    // Removing first keeps each name in the list at most once, however often a save succeeds.
    m_saved.removeAll(button);
    if (saved)
        m_saved.append(button);
    emit changed();
}

void TrainingExtendedFifthView::chooseGender(int index)
{
    m_genderIndex = index;
    markSaved("gender", false);
}

void TrainingExtendedFifthView::saveGender()
{
    if (!coachData()->allDataLoaded())
        return;
    SettingsVO &settings = coachData()->currentUserSettings();
    // The settings are a reference into the shared record, so this copy is what a failed save goes
    // back to.
    const SettingsVO before = settings;
    settings.sex = MainModel::instance()->GENDERS().value(m_genderIndex).name.toLower();
    // Sex and birth date are sent together, so a missing birth date is taken from the chooser. If
    // that has none either, the record is put back and nothing is sent.
    if (!settings.birthDate.isValid())
        settings.birthDate = QDateTime(m_birthdayDateChooser.selectedDate(), QTime());
    if (!settings.birthDate.isValid()) {
        settings = before;
        return;
    }
    sendCredentials("gender", before);
}

void TrainingExtendedFifthView::saveBirthday()
{
    const QDate chosen = m_birthdayDateChooser.selectedDate();
    if (!coachData()->allDataLoaded() || !chosen.isValid())
        return;
    SettingsVO &settings = coachData()->currentUserSettings();
    const SettingsVO before = settings;
    settings.birthDate = QDateTime(chosen, QTime());
    // The counterpart of the fallback in `saveGender`: a record without a sex takes the one
    // selected on the page.
    if (settings.sex.isEmpty())
        settings.sex = MainModel::instance()->GENDERS().value(m_genderIndex).name.toLower();
    sendCredentials("birthday", before);
}

/// Sends the birth date and sex that the settings hold. If that fails, they and their controls go back to `before`.
void TrainingExtendedFifthView::sendCredentials(const QString &button, const SettingsVO &before)
{
    // Puts back just these two fields and not the whole record, so that another setting changed
    // while the request was under way, such as the time zone, is kept.
    const auto restore = [this, sex = before.sex, birthDate = before.birthDate] {
        SettingsVO &settings = coachData()->currentUserSettings();
        settings.sex = sex;
        settings.birthDate = birthDate;
        m_genderIndex = sex.toLower() == "m" ? 0 : 1;
        m_birthdayDateChooser.setSelectedDate(birthDate.date());
        emit changed();
    };
    controller()->changeTrainingCredentials({.context = this,
                                             .success = [this, button](const Value &) { markSaved(button, true); },
                                             .fault = restore,
                                             .dropped = restore});
}

void TrainingExtendedFifthView::sendZone()
{
    const Value zone = m_timeZoneCombobox.selectedData();
    if (!coachData()->allDataLoaded() || zone.isUndefined())
        return;
    int &stored = coachData()->currentUserSettings().timeZoneId;
    // The old zone is copied into the lambda here, before `stored` is overwritten below.
    const auto restore = [this, previous = stored] {
        coachData()->currentUserSettings().timeZoneId = previous;
        m_timeZoneCombobox.setSelectedData(previous);
    };
    stored = zone.toInt();
    controller()->setRoleTimeZone(roleId(), stored, {.context = this, .fault = restore, .dropped = restore});
}

/// The server applies the change that it proposed, so only the training is sent.
void TrainingExtendedFifthView::sendStatus()
{
    const std::optional<ComboItem> &chosen = m_trainingStatusComboBox.selectedItem();
    // Entry 0 is the status the training already has, so closing the box on it sends nothing.
    if (!chosen || chosen->label == training().trainingStatusDisplay())
        return;
    m_statusEnabled = false;
    emit changed();
    controller()->setTrainingStatus(training().roleid, {.context = this});
}

void TrainingExtendedFifthView::editPassword(const QString &text)
{
    m_password = text;
    m_passwordStrength = PasswordUtils::getPasswordStrength(text);
    // Passes the unchanged confirmation through, so that the button's state is worked out in one
    // place and `changed` is emitted there.
    editConfirmation(m_confirmation);
}

void TrainingExtendedFifthView::editConfirmation(const QString &text)
{
    m_confirmation = text;
    // An empty confirmation does enable the button; `savePassword` then answers with the message
    // about a wrong confirmation.
    m_savePassEnabled = isTyped(m_password) && m_confirmation != PasswordUtils::DUMMY_PASSWORD;
    markSaved("password", false);
}

void TrainingExtendedFifthView::emptyPasswordFields()
{
    m_password.clear();
    m_confirmation.clear();
    m_passwordStrength = 0;
    emit changed();
}

void TrainingExtendedFifthView::savePassword()
{
    if (!isTyped(m_password) || !isTyped(m_confirmation) || m_password != m_confirmation) {
        // The fields are emptied only once the message is confirmed, so the coach starts both
        // entries anew.
        showMessage("WrongConfirmationPassword", this, [this] { emptyPasswordFields(); });
        return;
    }
    const auto onChanged = [this](const Value &) {
        showMessage("PassChanged");
        // With the dummy back in both fields the page looks as it did after loading, and the
        // button stays disabled until something is typed.
        m_password = m_confirmation = PasswordUtils::DUMMY_PASSWORD;
        m_passwordStrength = 0;
        m_savePassEnabled = false;
        markSaved("password", true);
    };
    controller()->setRolePassword(QString::number(roleId()), m_password, {.context = this, .success = onChanged});
}

// Sends the number of days to add, not the new total, and counts them as added straight away. With
// 25 days, 5 more allowed and the stepper at 28, it sends 3, and the record then holds 28 days
// with 2 more allowed. The top of the stepper stays right without being set, as 28 and 2 still
// make 30.
void TrainingExtendedFifthView::saveDays()
{
    if (!coachData()->allDataLoaded())
        return;
    DaysStatusVO &days = coachData()->currentDaysStatus();
    const DaysStatusVO before = days;
    const int total = Ecma::toInt32(m_daysStepper.value());
    const int amount = total - days.totNoOfDays;
    // Lowers the minimum again but leaves the stepper at the chosen value and enables the button,
    // so the same save can be tried once more.
    const auto restore = [this, before] {
        coachData()->currentDaysStatus() = before;
        m_daysStepper.setMinimum(before.totNoOfDays);
        m_daysSaveEnabled = true;
        emit changed();
    };
    controller()->addTrainingDays(roleId(), amount,
                                  {.context = this,
                                   .success = [this](const Value &) { markSaved("days", true); },
                                   .fault = restore,
                                   .dropped = restore});
    m_daysSaveEnabled = false;
    days.totNoOfDays = total;
    days.daysThatCanBeAdded -= amount;
    // Days that have been sent can't be taken back with the stepper.
    m_daysStepper.setMinimum(total);
    emit changed();
}

void TrainingExtendedFifthView::setZrtAddUp(bool enabled)
{
    m_zrtChecked = enabled;
    sendSwitch(ZRT_ADD_UP, enabled);
}

void TrainingExtendedFifthView::setForcedBreak(bool enabled)
{
    m_breaksChecked = enabled;
    sendSwitch(FORCED_BREAK, enabled);
}

/// The treatment info takes the state that was sent once the server has it; a box that the server refused goes back.
void TrainingExtendedFifthView::sendSwitch(const QString &setting, bool enabled)
{
    emit changed();
    const bool isZrt = setting == ZRT_ADD_UP;
    // Looks the field up at each call instead of holding a reference, and returns it by reference
    // so that the success handler can assign to it. Both switches share the code below through it.
    const auto flag = [isZrt]() -> bool & {
        TreatmentInfoVO &info = coachData()->currentTreatmentInfo();
        return isZrt ? info.zrtAddUpEnabled : info.forcedBreakEnabled;
    };
    const auto restore = [this, isZrt, flag] {
        (isZrt ? m_zrtChecked : m_breaksChecked) = flag();
        emit changed();
    };
    // The box has been ticked by now, so it is set back to the recorded state instead of just
    // returning.
    if (!coachData()->allDataLoaded()) {
        restore();
        return;
    }
    controller()->setTreatmentSetting(training().userName, setting, enabled,
                                      {.context = this,
                                       .success = [flag, enabled](const Value &) { flag() = enabled; },
                                       .fault = restore,
                                       .dropped = restore});
}

// Several plans are offered in a popup, whose OK handler receives the chosen plan's id; a single
// plan is used without asking, and with none nothing happens.
void TrainingExtendedFifthView::extend()
{
    const ValueList plans = coachData()->extendedPlans();
    if (plans.size() > 1) {
        PopupFactory::instance()->showPopup(
            PopupTypes::CHOOSE_TRAINING_PLAN_POPUP,
            {.extData = plans, .context = this, .okHandler = [this](double planId) { extendWith(planId, false); }});
    } else if (plans.size() == 1) {
        // The only plan is used up; should the server refuse it, it is there again.
        const ValueList all = plans + coachData()->extendedPlansPlus();
        extendWith(plans.first()["planID"].toNumber(), false, [all] { coachData()->setExtendedTrainings(all); });
        coachData()->setExtendedTrainings({});
    }
}

void TrainingExtendedFifthView::extendPlus()
{
    const ValueList plans = coachData()->extendedPlansPlus();
    if (!plans.isEmpty())
        extendWith(plans.first()["planID"].toNumber(), true);
}

// Disables one button and hides the other while the request runs, so that a second extension can't
// be started from them. There is no success handler: the buttons are filled again when
// `extendedPlansChanged` arrives.
void TrainingExtendedFifthView::extendWith(double planId, bool plus, const std::function<void()> &undo)
{
    m_extensionEnabled = false;
    m_extensionPlusVisible = false;
    emit changed();
    const auto failed = [this, undo] {
        // The undo goes first, since `fillExtensions` reads the lists that it restores.
        if (undo)
            undo();
        fillExtensions();
    };
    controller()->extendTraining(roleId(), planId, plus, {.context = this, .fault = failed, .dropped = failed});
}

void TrainingExtendedFifthView::chooseWeight(int index)
{
    // An index of -1, as for no selection, becomes the first step, and one past the end becomes
    // the last.
    m_selectedWeightIndex = std::clamp(index, 0, int(TrainingWeight::steps().size()) - 1);
    markSaved("weight", false);
    fillTimes();
}

void TrainingExtendedFifthView::saveWeight()
{
    if (!coachData()->allDataLoaded())
        return;
    const int sent = selectedWeight();
    controller()->setTrainingWeight(
        roleId(), std::abs(sent), sent < 0,
        {.context = this, .success = [this, sent](const Value &code) { onWeightAnswer(sent, code.toInt()); }});
}

void TrainingExtendedFifthView::onWeightAnswer(int sent, int code)
{
    if (code == WEIGHT_SAVED) {
        showMessage("TrainingWeightSaved101");
        // The record has to take the new weight before `fillTimes`, which estimates from it.
        coachData()->keepCurrentWeight(sent);
        markSaved("weight", true);
        fillTimes();
    } else if (code == WEIGHT_NOT_APPLIED) {
        showMessage("TrainingWeightSaved102");
        // The weight was not taken over, so the selection returns to the one in force. For any
        // code other than these two the page stays as it is.
        m_selectedWeightIndex = std::max(0, int(TrainingWeight::steps().indexOf(coachData()->currentWeight())));
        fillTimes();
    }
}

void TrainingExtendedFifthView::closeDropDowns()
{
    for (DropDown *dropDown : calloutButtons())
        dropDown->closeDropDown();
}

// Used by `closeDropDowns` here and by the base class, which closes these whenever the page
// scrolls. A new drop-down on the page belongs in this list.
QList<DropDown *> TrainingExtendedFifthView::calloutButtons()
{
    return {&m_trainingStatusComboBox, &m_birthdayDateChooser, &m_timeZoneCombobox};
}

void TrainingExtendedFifthView::updateStrings()
{
    m_trainingStatusComboBox.setTitle(MainModel::localized("trainingStatus"));
    m_timeZoneCombobox.setTitle(MainModel::localized("timeZone"));
    m_birthdayDateChooser.setTitle(MainModel::localized("Birthdate"));
    // Drops all the saved marks. `fillTimes` emits `changed` right after, so the labels are read
    // again in the new language.
    m_saved.clear();
    fillTimes();
    BaseExtendedView::updateStrings();
}

QList<HelpDataVO> TrainingExtendedFifthView::getHelpItems()
{
    HelpDataVO bubble = introductionBubble("TrainingsExtendedFifth");
    // Widens the bubble from the 500 that `introductionBubble` gives it.
    bubble.labelWidth = 600;
    return {bubble};
}
