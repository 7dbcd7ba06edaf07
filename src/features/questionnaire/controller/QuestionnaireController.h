#pragma once

#include "base/platform/AppScope.h"
#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"

#include <QMetaMethod>
#include <QObject>

#include <functional>

/// Has the trainee answer the questionnaire that is due before the training.
class QuestionnaireController : public QObject, public Singleton<QuestionnaireController>
{
    Q_OBJECT

public:
    /// Takes the server's unfiltered list. Cancelling logs out and leaves `startTraining` uncalled.
    void loadQuestionnaire(const QList<QuestionnaireQuestionVO> &questions, const QuestionnaireAnswerVO &answers,
                           const std::function<void()> &startTraining)
    {
        if (isSignalConnected(QMetaMethod::fromSignal(&QuestionnaireController::questionnaireRequested)))
            emit questionnaireRequested(questions, answers, startTraining);
        else
            startTraining();
    }

signals:
    /// For the dialog that asks the questions.
    void questionnaireRequested(const QList<QuestionnaireQuestionVO> &questions, const QuestionnaireAnswerVO &answers,
                                const std::function<void()> &startTraining);

private:
    friend class AppScope;
    QuestionnaireController() = default;
};
