#include "app/Features.h"

#include "features/account/RegisterAccount.h"
#include "features/questionnaire/RegisterQuestionnaire.h"
#include "charts/RegisterCharts.h"

void registerFeatures()
{
    // One line for each feature, whose library is also named in this folder's CMakeLists.txt.
    registerAccount();
    registerQuestionnaire();
    registerCharts();
}
