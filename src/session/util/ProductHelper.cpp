#include "session/util/ProductHelper.h"

#include "base/reflections/Ecma.h"
#include "session/model/MainModel.h"
#include "session/model/ProductType.h"

#include <QList>

namespace {

struct Edition
{
    EnumVO type;
    QLatin1StringView code;
    QLatin1StringView background;
    QList<int> programVersions;
};

const QList<Edition> &editions()
{
    using namespace Qt::StringLiterals;
    static const QList<Edition> table{
        {ProductType::KX, "KX"_L1, "KX_BG_320"_L1, {1, 3, 8, 9, 10, 11, 15, 18, 23, 24, 27, 29}},
        {ProductType::HZ, "HZ"_L1, "HZ_BG_320"_L1, {20, 28, 30}},
        {ProductType::VN, "VN"_L1, "VN_BG_320"_L1, {16, 17, 19, 21, 22, 26, 31}},
        {ProductType::NZVO, "PELTAN"_L1, "LOGIN_BG_AQUA_320"_L1, {35}},
    };
    return table;
}

} // namespace

const EnumVO &ProductHelper::getProductTypeByProgramVersion(double programVersion)
{
    const int version = Ecma::toInt32(programVersion);
    for (const Edition &edition : editions()) {
        if (edition.programVersions.contains(version))
            return edition.type;
    }
    return version == 0 ? ProductType::ADMIN_PANEL : ProductType::OTHER;
}

QString ProductHelper::getLocalizedProductNameByProgramVersion(double programVersion)
{
    const EnumVO &type = getProductTypeByProgramVersion(programVersion);
    return type == ProductType::OTHER ? "" : MainModel::instance()->getLocalizedString(type.display);
}

int ProductHelper::programVersion2ProgramType(const QString &editionCode)
{
    for (const Edition &edition : editions()) {
        if (edition.code == editionCode)
            return edition.type.data.toInt();
    }
    return -1;
}

QString ProductHelper::getProductBackground(const std::optional<EnumVO> &product, const QString &colorSchemeName)
{
    if (!product || product == ProductType::ADMIN_PANEL || product == ProductType::OTHER)
        return "LOGIN_BG_" + colorSchemeName + "_320";
    for (const Edition &edition : editions()) {
        if (edition.type == product)
            return edition.background;
    }
    return {};
}
