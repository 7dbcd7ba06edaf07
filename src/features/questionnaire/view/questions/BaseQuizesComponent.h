#pragma once

#include "features/questionnaire/controller/IQuizController.h"
#include "features/questionnaire/vo/QuestionnaireDataVO.h"
#include "ui/view/Skinned.h"

/// What the quiz dialog may ask of the view of a question. A view is made for one question and keeps it.
class BaseQuizesComponent : public Skinned
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString questionText MEMBER m_questionText CONSTANT)
    /// How the question is to be answered; may be empty.
    Q_PROPERTY(QString groupLabel MEMBER m_groupLabel CONSTANT)

public:
    /// Whether the question may be left as the view has come up.
    virtual bool isNextEnabled() const { return false; }
    virtual bool hasNothingToAsk() const { return false; }

    // In a quiz
    virtual void saveData(IQuizController & /*controller*/, const Handlers<Value> & /*handlers*/) const {}
    virtual bool isCorrect() const { return false; }

    // In the treatment questionnaire
    virtual QList<QuestionnaireDataVO> getData() const { return {}; }

signals:
    /// The answer has changed.
    void questionDataChanged(bool mayLeave);

protected:
    BaseQuizesComponent(QString questionText, QString groupLabel, QObject *parent)
        : Skinned(parent)
        , m_questionText(std::move(questionText))
        , m_groupLabel(std::move(groupLabel))
    {
    }

private:
    QString m_questionText;
    QString m_groupLabel;
};
