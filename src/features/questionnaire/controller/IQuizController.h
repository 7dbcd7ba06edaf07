#pragma once

#include "base/reflections/Value.h"
#include "session/business/Handlers.h"

#include <QList>
#include <QString>

/// What the quiz dialog needs of the resource centre, which lies above it.
class IQuizController
{
public:
    virtual ~IQuizController() = default;

    virtual void optionsQuestionAnswer(int questionId, const QList<int> &answerIndexes, Handlers<Value> handlers) = 0;
    virtual void freeTextQuestionAnswer(int questionId, const QString &answer, Handlers<Value> handlers) = 0;
    virtual void resourceDone(int resourceId, bool backToMainState = true) = 0;
    virtual void setMainState() = 0;
};
