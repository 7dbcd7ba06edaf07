/*
 * Turns points on a slider into a position from 0 to 1, and that position into a whole value of
 * the question's scale. Dragging, tapping and the box move it between the states open, rated and
 * declined, and the state decides what answer() gives.
 */
#include "features/questionnaire/view/questions/QuestionnaireSlider.h"

#include "base/reflections/Ecma.h"
#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"
#include "session/model/MainModel.h"

#include <algorithm>
#include <cmath>

QuestionnaireSlider::QuestionnaireSlider(const QuestionnaireQuestionVO &question, const Labels &labels, QObject *parent)
    : QObject(parent)
    , m_label(question.label())
    , m_minimum(question.minvalue)
    , m_maximum(question.maxvalue)
{
    for (const int value : labels.values) {
        // Group 66 with value 50 gives the key TQ_Group-66-Scale-50.
        const QString key = QStringLiteral("TQ_Group-%1-Scale-%2").arg(labels.groupId).arg(value);
        m_scaleLabels.append(MainModel::instance()->getLocalizedString(key));
    }
}

void QuestionnaireSlider::tapAt(qreal x, qreal width)
{
    // A tap on the visible thumb leaves it where it is. At width 232 and position 0.5 the thumb
    // covers 100 to 132, so a tap at 120 does nothing.
    const qreal thumbLeft = m_position * (width - thumbWidth());
    if (!isThumbVisible() || x < thumbLeft || x > thumbLeft + thumbWidth())
        dragTo(x, width);
}

void QuestionnaireSlider::dragTo(qreal x, qreal width)
{
    // The thumb's centre follows the point, so its travel is the width less one thumb: at width
    // 232, x = 116 gives (116 - 16) / 200 = 0.5. The lower bound of 1 avoids dividing by zero when
    // the slider is no wider than its thumb.
    const qreal travel = std::max(1.0, width - thumbWidth());
    m_position = std::clamp((x - thumbWidth() / 2.0) / travel, 0.0, 1.0);
    m_state = State::Rated;
    emit selectionChange();
}

void QuestionnaireSlider::toggleNotAnswered()
{
    // Clearing the box leads to Open, not back to an earlier rating; the thumb stays hidden until
    // the next tap or drag.
    m_state = isNotAnswered() ? State::Open : State::Declined;
    emit selectionChange();
}

std::optional<int> QuestionnaireSlider::answer() const
{
    if (m_state == State::Open)
        return std::nullopt;
    if (m_state == State::Declined)
        return QuestionnaireAnswerVO::PREFER_NOT_TO_ANSWER;
    // On a scale from 1 to 7, position 0.6 gives 4.6 and so the answer 5.
    return Ecma::toInt32(Ecma::round(std::lerp(m_minimum, m_maximum, m_position)));
}
