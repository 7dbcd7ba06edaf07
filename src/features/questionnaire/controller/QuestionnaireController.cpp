/*
 * Runs the treatment questionnaire: it filters and sorts the questions, shows them in the quiz
 * dialog, and sends each question's answers as a numbered batch. A batch stays in m_unconfirmed
 * until the server answers 101; a failed one is marked and waits there to be sent again.
 * m_blockNextQuestion makes the next batch wait for a confirmation, and m_handler holds the
 * dialog's next step meanwhile. Send results, connection checks and the retry dialogs all work on
 * this shared state.
 */
#include "features/questionnaire/controller/QuestionnaireController.h"

#include "features/questionnaire/business/QuestionnaireCommands.h"
#include "features/questionnaire/view/QuizesPopup.h"
#include "session/business/Commands.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/PopupFactory.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int STORED = 101;

void logout()
{
    IMainController::instance()->logout();
}

void addConnectionCheckTimerAndLogout()
{
    NetworkController::instance()->startConnectionCheckTimer();
    logout();
}

bool isOnline()
{
    return MainModel::instance()->isNetworkConnectionAvailable();
}

bool isOpen(const BasePopup *popup)
{
    return popup && popup->isOpen();
}

} // namespace

QuestionnaireController::QuestionnaireController()
{
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, &QuestionnaireController::reset);
}

// Also runs when the session is cleared. m_batchCount goes on counting, so the batches of a new
// run get other numbers than those of the last.
void QuestionnaireController::reset()
{
    m_run.reset();
    m_unconfirmed.clear();
    m_handler = nullptr;
    m_blockNextQuestion = false;
}

void QuestionnaireController::loadQuestionnaire(const QList<QuestionnaireQuestionVO> &questions,
                                                const QuestionnaireAnswerVO &answers,
                                                const std::function<void()> &startTraining)
{
    QList<QuestionnaireQuestionVO> open = QuestionnaireQuestionVO::filterQuestions(questions, answers);
    if (open.isEmpty()) {
        startTraining();
        return;
    }
    // Questions go by group and then by their place in it: (2,1), (1,3), (1,1) are asked as (1,1),
    // (1,3), (2,1). Equal pairs keep their order.
    std::ranges::stable_sort(open, {}, [](const QuestionnaireQuestionVO &question) {
        return std::pair(question.treatmentdatatypegroupid, question.orderingroup);
    });

    reset();
    // The answers are ignored here because each question's batch was sent when the trainee left
    // it. The last one may still be travelling when the training starts.
    const auto onFinished = [startTraining](const QList<QuestionnaireDataVO> &) {
        PopupFactory::instance()->hideAllPopups();
        startTraining();
    };
    const QuizesPopup *popup = PopupFactory::instance()->showPopup(
        PopupTypes::QUIZ_POPUP,
        {.extData = QuizesPopup::Treatment{open, QuestionnaireQuestionVO::getStartIndex(questions)},
         .context = this,
         .okHandler = onFinished,
         .cancelHandler = logout});
    // The held handler captures the dialog, so it must not be called once that has closed.
    connect(popup, &BasePopup::closed, this, [this] { m_handler = nullptr; });
    NetworkController::instance()->switchToVJLostConnectionHandler(
        this, [this](bool available) { onConnectionCheck(available); });
}

void QuestionnaireController::sendAnswers(const QList<QuestionnaireDataVO> &answers, std::function<void()> handler)
{
    // Read before send(), which sets the flag. The first batch lets the dialog move on at once; a
    // second one, sent while the first is unconfirmed, has its handler held behind the spinner.
    const bool mustWait = m_blockNextQuestion && !answers.isEmpty();
    if (!answers.isEmpty()) {
        m_unconfirmed[++m_batchCount] = {answers};
        send(m_batchCount);
    }
    if (mustWait) {
        UIController::instance()->showApplicationSpinner();
        m_handler = std::move(handler);
    } else if (!m_handler) {
        handler();
    }
}

void QuestionnaireController::send(int number)
{
    Batch &batch = m_unconfirmed.at(number);
    // A batch under way must not count as failed, or another round of resending would send it
    // twice.
    batch.failed = false;
    m_blockNextQuestion = true;

    const auto onResult = [this, number](const Value &code) {
        code.toNumber() == STORED ? onConfirmed(number) : onSendingAnswersFailed(number, {});
    };
    Commands::runEvent(CommandEvent::SET_ALDOVA_QUESTIONNAIRE_ANSWER, batch.answers,
                       {.context = m_run.context(),
                        .success = onResult,
                        .fault = [this, number](const Fault &fault) { onSendingAnswersFailed(number, fault); },
                        .dropped = [this, number] { onSendingAnswersFailed(number, {}); }});
}

void QuestionnaireController::resendFailedBatches()
{
    for (const auto &[number, batch] : m_unconfirmed) {
        if (batch.failed)
            send(number);
    }
}

qsizetype QuestionnaireController::failedCount() const
{
    return std::ranges::count_if(m_unconfirmed, [](const auto &entry) { return entry.second.failed; });
}

// Any batch's confirmation releases the held step, not just the newest one's, provided that no
// other batch is marked as failed.
void QuestionnaireController::onConfirmed(int number)
{
    m_unconfirmed.erase(number);
    m_blockNextQuestion = false;
    UIController::instance()->hideIdleApplicationSpinner();

    // Finishing closes every dialog, and would so take away the offer to send a failed batch again.
    if (m_handler && failedCount() == 0)
        std::exchange(m_handler, nullptr)();
}

void QuestionnaireController::onSendingAnswersFailed(int number, const Fault &fault)
{
    m_unconfirmed.at(number).failed = true;
    // While offline, the spinner and the block stay as they are, and onConnectionCheck() decides
    // what follows.
    if (!isOnline())
        return;
    UIController::instance()->hideIdleApplicationSpinner();
    m_blockNextQuestion = false;
    offerRetry(m_failurePopup, fault.statusCode == 0 ? "ServerTimeout" : "Error", logout);
}

void QuestionnaireController::trySendingAnswersAgain()
{
    if (isOnline()) {
        resendFailedBatches();
        return;
    }
    NetworkController::instance()->checkConnection();
    // Covers the wait until onConnectionCheck() hides it again.
    UIController::instance()->showApplicationSpinner();
}

void QuestionnaireController::onConnectionCheck(bool available)
{
    UIController::instance()->hideApplicationSpinner();
    if (!available) {
        m_blockNextQuestion = false;
        offerRetry(m_offlinePopup, "Offline", addConnectionCheckTimerAndLogout);
        return;
    }

    // A failing batch probes too, so two of them would have each other sent again without end.
    const bool anotherMayBeFailing = isOpen(m_failurePopup) && failedCount() < std::ssize(m_unconfirmed);
    // With batches 1 and 2 unconfirmed and only 1 failed, 1 < 2 holds the resending back while the
    // failure dialog is open. Once both have failed, 2 < 2 is false and both are sent, oldest
    // first.
    if (!m_blockNextQuestion && !anotherMayBeFailing)
        resendFailedBatches();
}

void QuestionnaireController::offerRetry(QPointer<BasePopup> &dialog, const QString &messageKey,
                                         std::function<void()> cancelHandler)
{
    if (isOpen(dialog))
        return;
    ConfirmPopup *popup = PopupFactory::instance()->showPopup(PopupTypes::CONFIRM_POPUP,
                                                              {.message = MainModel::localized(messageKey),
                                                               .context = m_run.context(),
                                                               .okHandler = [this] { trySendingAnswersAgain(); },
                                                               .cancelHandler = std::move(cancelHandler)});
    popup->setPopupType(ConfirmPopup::TRY_AGAIN_CANCEL);
    // Remembered so that further failures find this dialog open and do not stack a second one.
    dialog = popup;
}
