#include "features/launch/business/TrainingUtils.h"

#include "base/consts/AppConsts.h"
#include "base/platform/AppSettings.h"
#include "session/util/ProductHelper.h"

bool TrainingUtils::isDemoUser(const CredentialsVO &credentials)
{
    return credentials.equals(AppConsts::DEMO_USER_CREDS());
}

CredentialsVO TrainingUtils::composeUserCreds(const QString &productCode)
{
    const AppSettings::Demo &demo = AppSettings::instance()->demo;
    const QString account = productCode + demo.accountSuffix + demo.accountTail;
    return {account, account};
}

QList<ProductVO> TrainingUtils::demoProducts()
{
    QList<ProductVO> products;
    for (const char *code : {"KX", "HZ", "VN"}) {
        ProductVO &product = products.emplace_back();
        product.productCode = code;
        product.programVersionID = ProductHelper::programVersion2ProgramType(code);
    }
    return products;
}
