/*
 * Leads through the questions one by one. setExtData() stores them and builds the first view;
 * next() hands over the answers, and onAnswerSubmit() then brings in the next view with a slide or
 * ends the dialog. onSlideEnd() discards the old view and frees the Next button, which m_busy has
 * locked since the press. A null m_controller marks the treatment questionnaire, whose answers go
 * through QuestionnaireController; a quiz saves through its own controller and may end with a
 * score.
 */
#include "features/questionnaire/view/QuizesPopup.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/util/MathUtils.h"
#include "base/util/MeasureUtil.h"
#include "features/questionnaire/controller/QuestionnaireController.h"
#include "features/questionnaire/view/CorrectAnswersPopup.h"
#include "features/questionnaire/view/questions/FreeTextQuizesComponent.h"
#include "features/questionnaire/view/questions/OptionsQuizesComponent.h"
#include "features/questionnaire/view/questions/QuestionnaireComponent.h"
#include "features/questionnaire/view/questions/QuestionnaireComponentNew.h"
#include "features/questionnaire/view/questions/Top3QuestionnaireComponent.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"
#include "ui/theme/Theme.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <utility>

namespace {

using Question = QuestionnaireQuestionVO;

// The room that the dialog always leaves above itself
constexpr int MOBILE_ALLOWANCE = 75;
constexpr int WEB_ALLOWANCE = 60;

// Does nothing when the key has no text, so a message exists just for the cases that have been
// given one.
void showOptionalMessage(const QString &key)
{
    if (const auto text = MainModel::instance()->findLocalizedString(key))
        PopupFactory::instance()->showPopup(PopupTypes::MESSAGE_POPUP, {.message = *text});
}

BaseQuizesComponent *createQuizComponent(const std::shared_ptr<BaseQuestionVO> &question, QObject *parent)
{
    if (const auto options = std::dynamic_pointer_cast<OptionsQuestionVO>(question))
        return new OptionsQuizesComponent(options, parent);

    // A question that is neither of the options kind nor a questionnaire question gets a free text
    // field.
    const auto rated = std::dynamic_pointer_cast<Question>(question);
    if (!rated)
        return new FreeTextQuizesComponent(question, parent);
    if (rated->type == Question::TOP3)
        return new Top3QuestionnaireComponent(rated, parent);
    if (rated->isPercentage())
        return new QuestionnaireComponentNew(rated, parent);
    return new QuestionnaireComponent(rated, parent);
}

} // namespace

QuizesPopup::QuizesPopup()
{
    // The value is the distance still to go, in view widths: the new view starts one width to the
    // right and ends in place.
    m_slide.setStartValue(1.0);
    m_slide.setEndValue(0.0);
    m_slide.setDuration(Theme::duration());
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, &QuizesPopup::shiftChanged);
    connect(&m_slide, &QVariantAnimation::finished, this, &QuizesPopup::onSlideEnd);
}

void QuizesPopup::setExtData(const Data &data)
{
    if (const auto *quiz = std::get_if<Quiz>(&data)) {
        m_quiz = quiz->quiz;
        m_controller = quiz->controller;
        m_room = quiz->room;
    } else {
        // m_controller stays null on this path, which is what isTreatment() goes by.
        const auto &treatment = std::get<Treatment>(data);
        m_indexOffset = treatment.indexOffset;
        for (const Question &question : treatment.questions)
            m_quiz.questions.append(std::make_shared<Question>(question));
    }
    showQuestion();
    // A quiz starts with Next enabled, a treatment question just when its view has nothing to ask.
    // Later changes arrive through questionDataChanged.
    m_mayLeave = !isTreatment() || m_currentView->hasNothingToAsk();
}

void QuizesPopup::onOpen()
{
    setArea(m_room);
    setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setEdgeMargin(Theme::space24());
    if (QQuickWindow *window = UIUtil::getStage())
        window->installEventFilter(this);
    // The alert belongs above this dialog, which is not on the stage yet.
    if (isTreatment())
        MeasureUtil::callAfterNFrames(0, m_whileOpen.context(), [this] { showStartAlert(); });
}

void QuizesPopup::onClose()
{
    m_whileOpen.reset();
    // Stopping midway emits no finished signal, so onSlideEnd() does not run for a closed dialog.
    m_slide.stop();
    NetworkController::instance()->stopVJNetworkCheckTimer();
    if (m_controller)
        m_controller->setMainState();
}

QSizeF QuizesPopup::largestSize() const
{
    // Within a room, the margin is kept on both sides and at top and foot. Without one, the height
    // gives up the allowance above and a single margin below.
    if (!m_room.isEmpty()) {
        const double margin = 2 * Theme::space24();
        return {std::min<double>(AppConsts::QUESTION_WINDOW_WIDTH, m_room.width() - margin), m_room.height() - margin};
    }
    const int allowance = AppConsts::IS_MOBILE() ? MOBILE_ALLOWANCE : WEB_ALLOWANCE;
    return {AppConsts::QUESTION_WINDOW_WIDTH, StyleConst::FULLSCREEN_APP_HEIGHT() - allowance - Theme::space24()};
}

// Questions answered in an earlier run count too: with an offset of 3 and four open questions, the
// second one reads as 5 of 7.
QString QuizesPopup::progressHtml() const
{
    const QString text = MainModel::localized("Question") + ' ' + QString::number(questionNumber()) + ' '
                         + MainModel::localized("of") + ' ' + QString::number(questionTotal());
    return isTreatment() ? text.toHtmlEscaped() : text;
}

QString QuizesPopup::nextLabel() const
{
    if (isLastQuestion())
        return MainModel::localized("VJfinish");
    return MainModel::localized(isTreatment() ? "VJnext" : "Submit");
}

// For the treatment questionnaire only, where setExtData() has made every entry a Question. The
// cast is unchecked, and a quiz may hold other types.
const QuestionnaireQuestionVO &QuizesPopup::treatmentQuestion() const
{
    return static_cast<const Question &>(*m_quiz.questions.at(m_index));
}

void QuizesPopup::showQuestion()
{
    // The first question has no view before it, so m_leavingView stays null and shift() gives 0.
    m_leavingView = std::exchange(m_currentView, createQuizComponent(m_quiz.questions.at(m_index), this));
    connect(m_currentView, &BaseQuizesComponent::questionDataChanged, this,
            [this](bool mayLeave) { setState(mayLeave, m_busy); });
    m_views.append(m_currentView);
    emit questionChanged();
}

void QuizesPopup::setState(bool mayLeave, bool busy)
{
    m_mayLeave = mayLeave;
    m_busy = busy;
    emit stateChanged();
}

void QuizesPopup::next()
{
    if (!isOpen() || !isNextEnabled())
        return;
    // Locks Next before anything is sent, so that a second press cannot submit the same answers
    // again.
    setState(m_mayLeave, true);
    UIUtil::clearFocus();

    const auto advance = [this] { onAnswerSubmit(); };
    if (isTreatment()) {
        const Result answers = m_currentView->getData();
        m_answers += answers;
        // The handler may run within this call or, while an earlier batch is unconfirmed, after
        // its confirmation.
        QuestionnaireController::instance()->sendAnswers(answers, advance);
        return;
    }
    // After a failed request the same question stays, and Next can be pressed again.
    const auto stay = [this] { setState(m_mayLeave, false); };
    m_currentView->saveData(*m_controller,
                            {.context = m_whileOpen.context(), .success = advance, .fault = stay, .dropped = stay});
}

void QuizesPopup::onAnswerSubmit()
{
    // Counted before showQuestion() replaces the current view.
    if (m_currentView->isCorrect())
        ++m_correctCount;

    if (!isLastQuestion()) {
        ++m_index;
        showQuestion();
        m_slide.start();
        // shift() also depends on m_leavingView, whose change the animation does not announce.
        emit shiftChanged();
    } else if (isTreatment()) {
        acceptWith(m_answers);
    } else if (m_quiz.isCuePoint) {
        close();
    } else {
        showScore();
    }
}

void QuizesPopup::onSlideEnd()
{
    // The view leaves the list before it is deleted, so the list never holds a dangling entry.
    m_views.remove(m_leavingView);
    std::exchange(m_leavingView, nullptr)->deleteLater();
    setState(m_currentView->isNextEnabled(), false);
    if (isTreatment() && !isLastQuestion())
        announceGroup();
}

void QuizesPopup::showScore()
{
    // With 2 of 3 correct this is 66.67 before rounding; 100.0 keeps the division from being an
    // integer one.
    const double score = MathUtils::roundTo(100.0 * m_correctCount / questionTotal(), 0);
    const auto finish = [this] {
        m_controller->resourceDone(m_quiz.resourceId);
        // The tap that confirms the score is still on its way to what lies beneath it, this dialog's question among
        // them, so the dialog leaves the window once that tap is through.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    };
    PopupFactory::instance()->showPopup(
        PopupTypes::CORRECT_ANSWERS_POPUP,
        {.message = MainModel::localized("percentOfCorrectAnswers") + ' ' + QString::number(score) + '%',
         .context = m_whileOpen.context(),
         .okHandler = finish});
}

// Runs just after opening, so the first question's sequence picks the alert. Any other sequence
// shows none.
void QuizesPopup::showStartAlert() const
{
    const QString &sequence = treatmentQuestion().sequence;
    if (sequence == Question::SEQUENCE_PRE)
        showOptionalMessage("TQ_StartAlertPreTraining");
    else if (sequence == Question::SEQUENCE_MID)
        showOptionalMessage("TQ_StartAlertMidTraining");
    else if (sequence == Question::SEQUENCE_POST)
        showOptionalMessage("TQ_StartAlertEndTraining");
}

void QuizesPopup::announceGroup()
{
    const Question &question = treatmentQuestion();
    const int groupId = question.treatmentdatatypegroupid;
    // The exchange comes first, so the group is recorded even when nothing is shown. With groups
    // 4, 4, 6, 6, index 1 records 4 silently, since the first question's group was never noted,
    // and index 2 announces 6.
    if (std::exchange(m_previousGroupId, groupId) == groupId || m_index <= 1)
        return;
    const bool post = question.sequence == Question::SEQUENCE_POST;
    showOptionalMessage((post ? "TQ_MessageBeforeGroup_post-" : "TQ_MessageBeforeGroup-") + QString::number(groupId));
}

// Enter is left to a focused text field, and to any dialog that stands after this one in the list
// of popups.
bool QuizesPopup::takesEnterKey() const
{
    const QQuickItem *focus = UIUtil::getStage()->activeFocusItem();
    const bool typing = focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    return isOpen() && isNextEnabled() && !typing && !UIController::instance()->isInputBlocked()
           && PopupFactory::instance()->popups()->entries<const BasePopup>().endsWith(this);
}

bool QuizesPopup::eventFilter(QObject * /*watched*/, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !takesEnterKey())
        return false;
    // Returning true after this keeps the key from the window, so the press does not also trigger
    // a focused control.
    next();
    return true;
}
