#pragma once

#include "base/reflections/Value.h"

/// One answer on its way to the server.
struct QuestionnaireDataVO
{
    double treatmentdatatypeid = 0; ///< The question.
    Value value;                    ///< A whole number, or the text of the trainee's own goal.

    Record toRecord() const { return {{"treatmentdatatypeid", treatmentdatatypeid}, {"value", value}}; }
};
