#pragma once

#include "base/reflections/Value.h"

#include <QList>
#include <QString>

#include <optional>

/// A trainee's answers to the treatment questionnaire, grouped by the occasions on which they were given, and scored.
class QuestionnaireAnswerVO
{
public:
    // The question groups of the two families, TQ and VJ
    static constexpr int TQ_KIDS_ATTENTION = 13;
    static constexpr int TQ_KIDS_MOTIVATION = 14;
    static constexpr int TQ_KIDS_GOALS = 15;
    static constexpr int TQ_ADULTS_ATTENTION = 16;
    static constexpr int TQ_ADULTS_MOTIVATION = 17;
    static constexpr int TQ_ADULTS_GOALS = 18;
    static constexpr int TQ_MID_TRAINING_MOTIVATION = 19;
    static constexpr int VJ_KIDS_ATTENTION = 66;
    static constexpr int VJ_KIDS_MOTIVATION = 67;
    static constexpr int VJ_KIDS_GOALS = 68;
    static constexpr int VJ_ADULTS_ATTENTION = 69;
    static constexpr int VJ_ADULTS_MOTIVATION = 70;
    static constexpr int VJ_ADULTS_GOALS = 71;
    static constexpr int VJ_MID_TRAINING_MOTIVATION = 72;

    // Questionnaire types; 0 is none
    static constexpr int TQ_TYPE_KID = 1;
    static constexpr int TQ_TYPE_ADULT = 2;
    static constexpr int VJ_TYPE_KID = 4;
    static constexpr int VJ_TYPE_ADULT = 5;

    enum Status {
        TQ_ANSWER_STATUS_NONE,
        TQ_ANSWER_STATUS_BEFORE,
        TQ_ANSWER_STATUS_MID_TRAINING,
        TQ_ANSWER_STATUS_AFTER,
    };

    /// The goal that the trainee puts in their own words.
    static constexpr int TQ_FREE_TEXT_ANSWER = 395;
    static constexpr int PREFER_NOT_TO_ANSWER = -1;

    static constexpr QLatin1StringView TQ_LOW{"low"};
    static constexpr QLatin1StringView TQ_AVERAGE{"average"};
    static constexpr QLatin1StringView TQ_HIGH{"high"};

    // On the scale from 1 to 7, and on that from 0 to 4
    static constexpr double TQ_THRESHOLD_LOW = 3.5;
    static constexpr double TQ_THRESHOLD_HIGH = 4.5;
    static constexpr double TQ_THRESHOLD_LOW_ADULTS = 1.5;
    static constexpr double TQ_THRESHOLD_HIGH_ADULTS = 2.5;

    /// Both ends are included.
    struct Scale
    {
        int from = 0;
        int to = 0;
    };

    struct Thresholds
    {
        double low = 0;
        double high = 0;
    };

    /// One question before and after the training. Either answer may be `PREFER_NOT_TO_ANSWER`.
    struct Comparison
    {
        int id = 0;
        double before = 0;
        double after = 0; ///< NaN while there is none.
    };

    struct Goal
    {
        int id = 0;
        QString freeText;        ///< Null but for the trainee's own goal.
        std::optional<bool> met; ///< None until the training is over.
        bool answerIsPercentage = false;
        std::optional<int> answer; ///< The percentage, once it has been given.
    };

    /// A motivation check in the middle of the training.
    struct Checkpoint
    {
        struct Answer
        {
            int id = 0;
            int value = 0;
        };

        double id = 0;
        int order = 0; ///< Among all occasions, from 1.
        QList<Answer> answers;
    };

    static bool isGoalGroup(int groupId);
    static bool shouldBeSkippedInPost(int questionId);

    /// Takes the server's list of rows.
    void setData(const Value &rows);

    bool hasData() const { return !m_occasions.isEmpty(); }
    Status status() const { return m_status; }
    int type() const { return m_type; }
    bool beforeDone() const { return m_status != TQ_ANSWER_STATUS_NONE; }
    bool beforeAndAfterDone() const { return m_status == TQ_ANSWER_STATUS_AFTER; }

    // 0 and none for a group that has no rows
    int attentionGroupId() const { return m_attention.id; }
    int motivationGroupId() const { return m_motivation.id; }
    std::optional<Scale> attentionScale() const { return m_attention.scale; }
    std::optional<Scale> motivationScale() const { return m_motivation.scale; }

    // Means; 0 where nothing has been answered
    double beforeTrainingAttentionScore() const { return mean(before(), m_attention); }
    double beforeTrainingMotivationScore() const { return mean(before(), m_motivation); }
    double afterTrainingAttentionScore() const { return mean(after(), m_attention); }
    double afterTrainingMotivationScore() const { return mean(after(), m_motivation); }

    /// Before the training; empty without an attention scale.
    QString attentionLevel() const;
    /// Both 0 without a motivation scale.
    Thresholds motivationThresholds() const;

    QList<Comparison> attentionAnswers() const { return comparisons(m_attention); }
    QList<Comparison> motivationAnswers() const { return comparisons(m_motivation); }
    /// Those chosen before the training.
    QList<Goal> goals() const;
    QList<Checkpoint> midTrainingMotivationSessions() const;

private:
    struct Row
    {
        double occasionId = 0;
        int questionId = 0;
        int groupId = 0;
        int value = 0;
        QString text;
        Scale scale;
    };

    struct Occasion
    {
        double id = 0;
        int order = 0;
        QList<Row> answers;

        bool isMidTraining() const;
    };

    struct Group
    {
        int id = 0;
        std::optional<Scale> scale;
    };

    static Row readRow(const Value &raw);
    void takeGroupOf(const Row &row);
    Status workOutStatus() const;

    // Empty until the status says that the questionnaire has been answered
    QList<Row> before() const { return beforeDone() ? m_occasions.first().answers : QList<Row>(); }
    QList<Row> after() const { return beforeAndAfterDone() ? m_occasions.last().answers : QList<Row>(); }
    std::optional<int> answerAfter(int questionId) const;

    double mean(const QList<Row> &rows, const Group &group) const;
    QList<Comparison> comparisons(const Group &group) const;

    QList<Occasion> m_occasions;
    Status m_status = TQ_ANSWER_STATUS_NONE;
    int m_type = 0;
    Group m_attention;
    Group m_motivation;
};
