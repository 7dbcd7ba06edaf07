#pragma once

#include "features/questionnaire/vo/BaseQuestionVO.h"

/// A moment of a video at which a quiz is shown.
struct CuePointVO : BaseVO
{
    int cuePointId = 0;
    /// Whole seconds: the server's milliseconds with the fraction dropped.
    int begin = 0;
    /// Shared with every copy, so that what is answered stays with the video.
    QuestionList quiz;
    /// Set once this cue has stopped the video; cleared by a seek and by a new start.
    bool checked = false;
    QString text;

    const Properties &properties() const override;
};
