#pragma once

#include "base/util/CallScope.h"
#include "features/questionnaire/controller/IQuizController.h"
#include "features/questionnaire/view/questions/BaseQuizesComponent.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"
#include "features/questionnaire/vo/QuizQuestions.h"
#include "ui/popup/BasePopup.h"
#include "ui/view/ObjectList.h"

#include <QVariantAnimation>

#include <variant>

/// Asks questions one at a time, with no way back: those of a resource-centre quiz, or the treatment questionnaire.
class QuizesPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// The current question's view and, during a slide, the one that leaves.
    Q_PROPERTY(ObjectList *views READ views CONSTANT)
    Q_PROPERTY(BaseQuizesComponent *currentView READ currentView NOTIFY questionChanged)
    /// How far right of its place the current view still is, in view widths.
    Q_PROPERTY(qreal shift READ shift NOTIFY shiftChanged)
    Q_PROPERTY(QString progressHtml READ progressHtml NOTIFY questionChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY questionChanged)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY questionChanged)
    Q_PROPERTY(bool nextEnabled READ isNextEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(QSizeF largestSize READ largestSize CONSTANT)
    /// The treatment questionnaire keeps its largest size; a quiz is as tall as its question.
    Q_PROPERTY(bool treatment READ isTreatment CONSTANT)

public:
    struct Quiz
    {
        QuestionnaireVO quiz;
        IQuizController *controller = nullptr;
        /// The part of the application that the quiz stands in, at its foot, such as a video's dialog above its
        /// controls; empty for the foot of the screen.
        QRectF room;
    };

    struct Treatment
    {
        QList<QuestionnaireQuestionVO> questions;
        int indexOffset = 0; ///< How many questions were answered in an earlier run.
    };

    /// Either has at least one question.
    using Data = std::variant<Quiz, Treatment>;
    /// The answers of a finished questionnaire. A quiz has no result.
    using Result = QList<QuestionnaireDataVO>;

    QuizesPopup();

    void setExtData(const Data &data);
    void updateStrings() override { emit questionChanged(); }

    Q_INVOKABLE void next();

    ObjectList *views() { return &m_views; }
    BaseQuizesComponent *currentView() const { return m_currentView; }
    qreal shift() const { return m_leavingView ? m_slide.currentValue().toReal() : 0; }
    QString progressHtml() const;
    qreal progress() const { return qreal(questionNumber()) / questionTotal(); }
    QString nextLabel() const;
    bool isNextEnabled() const { return m_mayLeave && !m_busy; }
    /// From a press on Next until the slide has ended or the request has failed.
    bool isBusy() const { return m_busy; }
    QSizeF largestSize() const;
    bool isTreatment() const { return !m_controller; }

signals:
    void questionChanged();
    void shiftChanged();
    void stateChanged();

protected:
    void onOpen() override;
    void onClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isLastQuestion() const { return m_index == m_quiz.questions.size() - 1; }
    int questionNumber() const { return m_indexOffset + m_index + 1; }
    int questionTotal() const { return m_indexOffset + static_cast<int>(m_quiz.questions.size()); }
    const QuestionnaireQuestionVO &treatmentQuestion() const;

    void showQuestion();
    void setState(bool mayLeave, bool busy);
    void onAnswerSubmit();
    void onSlideEnd();
    void showScore();
    void showStartAlert() const;
    void announceGroup();
    bool takesEnterKey() const;

    QuestionnaireVO m_quiz;
    IQuizController *m_controller = nullptr;
    QRectF m_room;
    int m_index = 0;
    int m_indexOffset = 0;
    int m_correctCount = 0;
    int m_previousGroupId = 0;
    bool m_mayLeave = false;
    bool m_busy = false;
    Result m_answers;

    ObjectList m_views{this};
    BaseQuizesComponent *m_currentView = nullptr;
    BaseQuizesComponent *m_leavingView = nullptr;
    QVariantAnimation m_slide;
    CallScope m_whileOpen;
};
