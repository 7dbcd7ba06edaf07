#pragma once

#include "session/business/Requests.h"
#include "session/vo/ProductVO.h"
#include "session/vo/TimeZoneVO.h"
#include "session/vo/ViewVO.h"

#include <QDate>

#include <optional>

/// What a coach has chosen so far in the wizard for a new ID.
struct TrainingChoices
{
    std::optional<ProductVO> product;
    int trainingLength = 0;    ///< Minutes in a session.
    int trainingFrequency = 0; ///< Days in a week.
    std::optional<EnumVO> gender;
    QDate birthDate;
    std::optional<TimeZoneVO> timeZone;

    /// The VN edition has one fixed schedule.
    bool isVN() const;
    bool hasPersonalInfo() const { return gender && birthDate.isValid(); }

    /// For a training that starts tomorrow and misses no day. Empty without a positive number of days a week.
    QString getEstimatedEndDate(QDate today, const QString &languageCode) const;

    /// Takes the template of the chosen length from `allProducts`. None until everything has been chosen.
    std::optional<NewTrainingRequest> toRequest(const QList<ProductVO> &allProducts) const;
};

/// The wizard's record, which its pages share.
class TrainingDataVO : public ViewVO
{
    Q_OBJECT

public:
    using ViewVO::ViewVO;

    const TrainingChoices &choices() const { return m_choices; }

    /// Begins afresh with a product, which completes the record.
    void start(const ProductVO &product);
    void reset() override;

    template <typename T, typename Choice>
    void set(T TrainingChoices::*field, const Choice &choice)
    {
        m_choices.*field = choice;
        emit choicesChanged();
    }

signals:
    void choicesChanged();

private:
    TrainingChoices m_choices;
};
