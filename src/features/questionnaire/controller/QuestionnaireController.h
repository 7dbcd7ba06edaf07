#pragma once

#include "base/platform/AppScope.h"
#include "base/util/CallScope.h"
#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"
#include "features/questionnaire/vo/QuestionnaireDataVO.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"
#include "session/business/Fault.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class BasePopup;

/// Has the trainee answer the questionnaire that is due before the training, and sees every answer to the server.
/// The trainee goes on while one answer travels, and waits when the one before is still unconfirmed.
class QuestionnaireController : public QObject, public Singleton<QuestionnaireController>
{
    Q_OBJECT

public:
    /// Takes the server's unfiltered list. Cancelling logs out and leaves `startTraining` uncalled.
    void loadQuestionnaire(const QList<QuestionnaireQuestionVO> &questions, const QuestionnaireAnswerVO &answers,
                           const std::function<void()> &startTraining);

    /// Sends one question's answers. `handler` moves the dialog on, and is dropped when that closes.
    void sendAnswers(const QList<QuestionnaireDataVO> &answers, std::function<void()> handler);

private:
    friend class AppScope;
    QuestionnaireController();

    struct Batch
    {
        QList<QuestionnaireDataVO> answers;
        bool failed = false;
    };

    void reset();
    void send(int number);
    void resendFailedBatches();
    qsizetype failedCount() const;

    void onConfirmed(int number);
    void onSendingAnswersFailed(int number, const Fault &fault);
    void trySendingAnswersAgain();
    void onConnectionCheck(bool available);
    /// Does nothing while `dialog` is open.
    void offerRetry(QPointer<BasePopup> &dialog, const QString &messageKey, std::function<void()> cancelHandler);

    std::map<int, Batch> m_unconfirmed; ///< By their numbers, so oldest first.
    int m_batchCount = 0;
    std::function<void()> m_handler; ///< Held back until a confirmation arrives.
    bool m_blockNextQuestion = false;
    QPointer<BasePopup> m_failurePopup;
    QPointer<BasePopup> m_offlinePopup;
    CallScope m_run;
};
