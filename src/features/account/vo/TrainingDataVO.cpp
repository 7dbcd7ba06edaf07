/*
 * Turns the choices made in the wizard into an estimated end date and a request for a new
 * training. The estimate needs only the session length and the days per week, so it can be shown
 * before the personal data is complete, whereas toRequest() also needs the product, gender, birth
 * date and time zone. TrainingDataVO holds the choices and signals when they are replaced.
 */
#include "features/account/vo/TrainingDataVO.h"

#include "base/consts/AppConsts.h"
#include "features/account/TestLanguage.h"
#include "session/model/ProductType.h"

#include <QLocale>

#include <algorithm>

namespace {

constexpr int DAYS_IN_WEEK = 7;

/// Shorter sessions make for more of them.
int sessionCount(int minutes)
{
    switch (minutes) {
    case 25:
        return 40;
    case 35:
        return 30;
    default:
        return 25;
    }
}

/// Qt would take the test language's code for a real language of another region.
QLocale localeOf(const QString &languageCode)
{
    const QLocale locale(languageCode);
    const bool isKnown = locale.language() != QLocale::C && languageCode != TEST_LANGUAGE_CODE;
    return isKnown ? locale : QLocale(AppConsts::DEFAULT_LANGUAGE_CODE);
}

} // namespace

bool TrainingChoices::isVN() const
{
    return product && product->productType() == ProductType::VN;
}

QString TrainingChoices::getEstimatedEndDate(QDate today, const QString &languageCode) const
{
    // Also keeps the divisions below from dividing by zero.
    if (trainingFrequency <= 0)
        return {};
    const int sessions = sessionCount(trainingLength);
    // Full weeks plus the days left over: 35 minutes mean 30 sessions, which at four a week take 7
    // * 7 + 2 = 51 days. The date returned is then 52 days after today.
    const int days = DAYS_IN_WEEK * (sessions / trainingFrequency) + sessions % trainingFrequency;
    const QLocale locale = localeOf(languageCode);
    const QString text = locale.toString(today.addDays(1 + days), "MMMM d, yyyy");
    // Some languages write month names in lower case, so the first letter is raised by the
    // locale's own rules.
    return locale.toUpper(text.left(1)) + text.mid(1);
}

std::optional<NewTrainingRequest> TrainingChoices::toRequest(const QList<ProductVO> &allProducts) const
{
    if (!product || !hasPersonalInfo() || !timeZone)
        return std::nullopt;
    const auto match = std::ranges::find_if(allProducts, [this](const ProductVO &candidate) {
        return candidate.programVersionID == product->programVersionID && candidate.sessionLength == trainingLength;
    });
    // If no product has both the same program version and the chosen length, the chosen product's
    // own template is used.
    return NewTrainingRequest{.templateID = match != allProducts.end() ? match->treatmentID : product->treatmentID,
                              .birthYear = double(birthDate.year()),
                              .birthMonth = double(birthDate.month()),
                              .gender = gender->name,
                              .daysPerWeek = double(trainingFrequency),
                              .timeZone = timeZone->id};
}

void TrainingDataVO::start(const ProductVO &product)
{
    m_choices = {.product = product};
    setAllDataLoaded(true);
    emit choicesChanged();
}

void TrainingDataVO::reset()
{
    m_choices = {};
    ViewVO::reset();
    emit choicesChanged();
}
