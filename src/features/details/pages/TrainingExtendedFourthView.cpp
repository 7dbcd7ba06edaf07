/*
 * Builds the coach's report from two sources in the model: the training's record gives the figures
 * and charts, the questionnaire gives attention, motivation, checkpoints and goals. Each time the
 * record is replaced, commitData runs again and rebuilds all of it. The results are kept as
 * variant maps and lists that QML reads after the committed signal. Sending the PDF passes on only
 * the trainee's name, not what the page has built.
 */
#include "features/details/pages/TrainingExtendedFourthView.h"

#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/pages/TrainingFigures.h"
#include "features/details/report/ProgressReport.h"
#include "session/model/MainModel.h"

namespace {

// The keys are the names that QML reads, so a renamed key must be renamed there too. The marks are
// copied one by one into a variant list, which QML can walk like an array.
QVariantMap toMap(const ProgressReport::Section &section)
{
    QVariantList marks;
    for (const double mark : section.marks)
        marks.append(mark);
    return {{"shown", section.shown},     {"html", section.html}, {"scaleFrom", section.scaleFrom},
            {"scaleTo", section.scaleTo}, {"marks", marks},       {"isChange", section.isChange},
            {"columns", section.columns}, {"rows", section.rows}};
}

} // namespace

TrainingExtendedFourthView::TrainingExtendedFourthView()
{
    connect(TrainingModel::instance()->extendedTrainingInfo(), &ExtendedTrainingInfo::trainingDataReplaced, this,
            &TrainingExtendedFourthView::commitData);
    // The class is named in the call because a virtual call from a constructor does not reach a
    // subclass anyway.
    TrainingExtendedFourthView::commitData();
}

void TrainingExtendedFourthView::commitData()
{
    TrainingModel *model = TrainingModel::instance();
    // The first page's data is read as it stands: the report does not wait for it.
    const ExtendedTrainingInfo &info = *model->extendedTrainingInfo();
    const QuestionnaireAnswerVO &answers = model->coachDataVO()->questionnaireData();
    const QString userName = info.trainingData().userName.trimmed();

    m_indexFigures = TrainingFigures::indexFigures(info);
    m_traineeFigures = TrainingFigures::traineeFigures(info);
    m_zrtFigures = TrainingFigures::zrtFigures(info);
    m_charts.setData(info);

    const ProgressReport::Section attention = ProgressReport::attention(answers, userName);
    const ProgressReport::Section motivation = ProgressReport::motivation(answers, userName);
    m_attention = toMap(attention);
    m_motivation = toMap(motivation);

    // The checkpoints belong to the questionnaire, and are read on the motivation scale.
    const auto checkpoints =
        attention.shown ? answers.midTrainingMotivationSessions() : QList<QuestionnaireAnswerVO::Checkpoint>();
    // A questionnaire without a motivation scale gives a null pointer here, and 0 is passed on as
    // the end of the scale.
    const int scaleTo = answers.motivationScale() ? answers.motivationScale()->to : 0;
    // Headers and rows come from the same list, so their columns match. When attention is not
    // shown the list is empty for both.
    m_checkpointHeaders = ProgressReport::checkpointHeaders(checkpoints);
    m_checkpoints = ProgressReport::checkpointRows(checkpoints, scaleTo);

    m_goals = ProgressReport::goalRows(answers.goals());
    emit committed();
    TrainingExtendedFourthView::updateStrings();
}

void TrainingExtendedFourthView::updateStrings()
{
    const auto text = MainModel::localized;
    m_charts.updateStrings();
    const QString userName = TrainingModel::instance()->extendedTrainingInfo()->trainingData().userName.trimmed();
    // The name is trimmed because the sentence adds its own blanks; a name stored with a trailing
    // blank would otherwise leave two before the next word.
    m_goalsDetails = text("User") + " " + userName + " " + text("HasReported");
    // The sentence is announced by committed and not by stringsChanged, so a change of language
    // has to emit it here.
    emit committed();
    BaseExtendedView::updateStrings();
}

void TrainingExtendedFourthView::sendPDF()
{
    TrainingsController::instance()->generateProgressReportPdf(TrainingsController::traineeName());
}

QList<HelpDataVO> TrainingExtendedFourthView::getHelpItems()
{
    return {introductionBubble("TrainingsExtendedFourth")};
}
