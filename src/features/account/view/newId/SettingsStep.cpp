/*
 * Turns the fixed lists of session lengths and weekly days into texts for QML, and the chosen
 * indices back into numbers in the training record. The page holds no choice itself: indices,
 * summary and end date are worked out from the record at each read. The defaults depend on the
 * record's product, so that has to be set before `chooseDefaults` runs.
 */
#include "features/account/view/newId/SettingsStep.h"

#include "base/platform/Clock.h"
#include "base/util/StringUtil.h"
#include "session/model/MainModel.h"
#include "session/vo/BaseUserVO.h"

#include <algorithm>

namespace {

// An entry's place is the index that QML shows and sends back, and the first entry is the default.
// Reordering a list therefore changes both.
const QList<int> LENGTHS{25, 35, 50};
const QList<int> FREQUENCIES{5, 4, 3};
// This length isn't among `LENGTHS`, so it can be set as a default but not chosen by index.
constexpr int VN_LENGTH = 15;
constexpr int VN_FREQUENCY = 5;

constexpr QPointF HOLE_PADDING{-10, -50};
constexpr QPointF PAGE_TEXT_OFFSET{47, -20};

QString minutesText(int minutes)
{
    return StringUtil::substitute(MainModel::localized("NewIDMinutes"), {minutes});
}

QString daysText(int days)
{
    return StringUtil::substitute(MainModel::localized("NewIDDays"), {days});
}

QStringList textsOf(const QList<int> &numbers, QString (*text)(int))
{
    QStringList texts;
    // Keeps the order of the numbers, so a text's index is also its number's index.
    std::ranges::transform(numbers, std::back_inserter(texts), text);
    return texts;
}

} // namespace

SettingsStep::SettingsStep(TrainingDataVO &record, QObject *parent)
    : WizardPage(record, parent)
{
}

QStringList SettingsStep::lengths()
{
    return textsOf(LENGTHS, minutesText);
}

QStringList SettingsStep::frequencies()
{
    return textsOf(FREQUENCIES, daysText);
}

int SettingsStep::lengthIndex() const
{
    // 35 gives 1. A length outside the list, such as 15, gives -1 from `indexOf` and is raised to
    // 0, so QML gets a valid index.
    return std::max(0, int(LENGTHS.indexOf(choices().trainingLength)));
}

int SettingsStep::frequencyIndex() const
{
    return std::max(0, int(FREQUENCIES.indexOf(choices().trainingFrequency)));
}

QString SettingsStep::estimatedEndDate() const
{
    const auto coach = MainModel::instance()->user();
    // Counts from today's date at the moment of the call. Without a user the language code is
    // empty.
    return choices().getEstimatedEndDate(Clock::instance()->now().date(), coach ? coach->langCode : QString());
}

QString SettingsStep::summary() const
{
    if (!choices().product)
        return {};
    // Reads the numbers themselves and not the indices, so a length of 15 appears here as 15.
    return minutesText(choices().trainingLength) + ", " + daysText(choices().trainingFrequency);
}

void SettingsStep::chooseDefaults()
{
    // Both values are overwritten, so calling this discards a schedule chosen earlier.
    trainingData().set(&TrainingChoices::trainingLength, choices().isVN() ? VN_LENGTH : LENGTHS.first());
    trainingData().set(&TrainingChoices::trainingFrequency, choices().isVN() ? VN_FREQUENCY : FREQUENCIES.first());
}

void SettingsStep::chooseLength(int index)
{
    // Index 2 stores 50. The index must lie within the list, as `at` requires.
    trainingData().set(&TrainingChoices::trainingLength, LENGTHS.at(index));
}

void SettingsStep::chooseFrequency(int index)
{
    trainingData().set(&TrainingChoices::trainingFrequency, FREQUENCIES.at(index));
}

QList<HelpDataVO> SettingsStep::getHelpItems()
{
    const QString topic = "NewIDSettings";
    // The end date's bubble has no anchor: its circle is NaN, and its text is placed from the
    // page's corner instead.
    HelpDataVO endDate = bubble(topic, 3, {Ecma::NaN, Ecma::NaN}, {});
    const QPointF textPlace = helpRect("settingsStep").topLeft() + PAGE_TEXT_OFFSET;
    endDate.labelX = textPlace.x();
    endDate.labelY = textPlace.y();
    return {bubble(topic, 1, helpRect("sessionLengthLabel").topLeft(), HOLE_PADDING),
            bubble(topic, 2, helpRect("sessionFrequencyLabel").topLeft(), HOLE_PADDING), endDate};
}
