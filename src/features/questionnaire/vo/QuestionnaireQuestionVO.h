#pragma once

#include "features/questionnaire/vo/BaseQuestionVO.h"

#include <QList>

#include <optional>

class QuestionnaireAnswerVO;

/// One value of a question's scale.
struct QuestionnaireOptionVO
{
    QString text = "";
    int value = 0;
    bool selected = false;
};

/// One question of the treatment questionnaire, with what the trainee has made of it so far.
struct QuestionnaireQuestionVO : BaseQuestionVO
{
    // When in the training a questionnaire is answered
    static constexpr QLatin1StringView SEQUENCE_PRE{"pre"};
    static constexpr QLatin1StringView SEQUENCE_MID{"mid"};
    static constexpr QLatin1StringView SEQUENCE_POST{"post"};

    // Types
    static constexpr QLatin1StringView TOP3{"top3"};
    static constexpr QLatin1StringView FREE_TEXT{"freetext"};
    static constexpr QLatin1StringView SCALE{"scale"};

    /// The questions that are left to ask, in the server's order. All goals are folded into one `TOP3` question, which
    /// offers those that the trainee has chosen before, or else every one.
    static QList<QuestionnaireQuestionVO> filterQuestions(const QList<QuestionnaireQuestionVO> &questions,
                                                          const QuestionnaireAnswerVO &answers);
    /// How many questions of the unfiltered list have been answered already.
    static int getStartIndex(const QList<QuestionnaireQuestionVO> &questions);

    /// Answered on a slider.
    bool isPercentage() const { return maxvalue == 100; }

    /// Builds `answersOptions`.
    void init();

    // Both texts are looked up once, and then held.
    QString label() const;
    void setLabel(const QString &label) { m_label = label; }
    QString groupLabel() const;

    const Properties &properties() const override;

    int treatmentdatatypeid = 0; ///< The question's id.
    int treatmentdatatypegroupid = 0;
    int orderingroup = 0;
    QString sequence;
    int minvalue = 0;
    int maxvalue = 0;
    bool isstring = false;
    QString answer; ///< Empty while the question is open.
    QString type;

    QList<QuestionnaireQuestionVO> options; ///< The goals that a `TOP3` question offers.
    QList<QuestionnaireOptionVO> answersOptions;

    // The state of a goal
    bool selected = false;
    bool enabled = true;
    double value = 1;

private:
    QString lookUp(const QString &stem, int id) const;

    mutable std::optional<QString> m_label;
    mutable std::optional<QString> m_groupLabel;
};
