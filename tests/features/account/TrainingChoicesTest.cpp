/*
 * Checks two results of TrainingChoices: the end date it estimates as text in a given language,
 * and the template it puts into a request, picked from a list of products.
 */
#include "features/account/vo/TrainingDataVO.h"

#include <gtest/gtest.h>

namespace {

ProductVO product(int programVersion, int minutes, int treatmentId)
{
    ProductVO product;
    product.programVersionID = programVersion;
    product.sessionLength = minutes;
    product.treatmentID = treatmentId;
    return product;
}

TEST(TrainingChoicesTest, EstimatesTheEndDate)
{
    struct Case
    {
        int minutes;
        int daysPerWeek;
        const char *language;
        const char *expected;
    };
    // Tomorrow is the 1st of January.
    const QDate today(2022, 12, 31);
    // From the 1st of January, 50 minutes on 5 days a week end 35 days later, on February 5, and
    // 25 minutes 56 days later, on February 26. An unknown language gets the English form, and 0
    // days a week gives an empty text instead of a date.
    for (const Case &row : std::initializer_list<Case>{{50, 5, "en-US", "February 5, 2023"},
                                                       {15, 5, "en-US", "February 5, 2023"},
                                                       {35, 4, "en-US", "February 21, 2023"},
                                                       {25, 3, "en-US", "April 3, 2023"},
                                                       {25, 5, "sv-SE", "Februari 26, 2023"},
                                                       {25, 5, "te-ST", "February 26, 2023"},
                                                       {25, 0, "en-US", ""}}) {
        const TrainingChoices choices{.trainingLength = row.minutes, .trainingFrequency = row.daysPerWeek};
        EXPECT_EQ(choices.getEstimatedEndDate(today, row.language).toStdString(), row.expected);
    }
}

TEST(TrainingChoicesTest, TakesTheTemplateOfTheChosenLengthOrElseTheProductsOwn)
{
    const QList<ProductVO> all{product(30, 35, 1), product(29, 25, 2), product(29, 35, 3)};
    TrainingChoices choices{all[1], 35, 5, EnumVO{"F"}, QDate(2010, 3, 1), TimeZoneVO(0, "UTC")};
    // The chosen product has version 29, so with 35 minutes the match is treatment 3 and not
    // treatment 1, which has the length but version 30. No product lasts 50 minutes, so the
    // product's own 2 remains.
    EXPECT_EQ(choices.toRequest(all)->templateID, 3);
    choices.trainingLength = 50;
    EXPECT_EQ(choices.toRequest(all)->templateID, 2);
}

} // namespace
