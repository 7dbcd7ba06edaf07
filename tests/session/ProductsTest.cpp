/*
 * Checks how edition numbers and codes become names and backgrounds, and how a list of products is
 * sorted, thinned out and reported complete. The sorting cases describe their results as places in
 * the input, which shows the order of equal versions too.
 */
#include "session/model/ProductType.h"
#include "session/util/ProductHelper.h"
#include "session/vo/ProductListVO.h"
#include "support/ScopedTest.h"

#include <QSignalSpy>

using namespace ProductHelper;
using ProductsTest = ScopedTest;

TEST_F(ProductsTest, VersionsAndCodesNameTheirEditions)
{
    const QList<std::pair<double, QString>> names{
        {3, "AldovaKX"},     {28, "AldovaHZ"}, {16, "AldovaVN"}, {35, "AldovaNZVO"},
        {0, "View My Data"}, {2, ""},          {-1, ""}};
    for (const auto &[version, name] : names)
        EXPECT_EQ(getLocalizedProductNameByProgramVersion(version), name) << version;
    // NZVO has a name under version 35, yet its code is unknown here and gives -1; the code that
    // leads to 35 is PELTAN.
    for (const auto &[code, type] : {std::pair("KX", 29), {"HZ", 30}, {"VN", 31}, {"PELTAN", 35}, {"NZVO", -1}})
        EXPECT_EQ(programVersion2ProgramType(code), type) << code;
}

TEST_F(ProductsTest, TheBackgroundIsTheEditionsOrElseTheColourSchemes)
{
    // An edition with its own background ignores the colour scheme, while a missing product or the
    // admin panel follows it.
    EXPECT_EQ(getProductBackground(ProductType::HZ, "RED"), "HZ_BG_320");
    EXPECT_EQ(getProductBackground(ProductType::NZVO, "RED"), "LOGIN_BG_AQUA_320");
    EXPECT_EQ(getProductBackground(std::nullopt, "RED"), "LOGIN_BG_RED_320");
    EXPECT_EQ(getProductBackground(EnumVO{"ADMIN_PANEL"}, "LIME"), "LOGIN_BG_LIME_320");
    EXPECT_EQ(getProductBackground(ProductType::TRAINING_APP, "RED"), "");
}

TEST_F(ProductsTest, ProductsAreSortedAndTheFirstOfEachEditionIsOffered)
{
    struct Case
    {
        QList<double> versions;
        // Places in `versions`.
        QList<double> all;
        QList<double> offered;
    };
    // The first case sorts to versions 31, 31, 2, 29, 29, 30, with equal ones in order of arrival.
    // In the third, 3 and 29 count as one edition, so the first after sorting, 3, stands for both.
    const QList<Case> cases{
        {{29, 31, 30, 29, 2, 31}, {1, 5, 4, 0, 3, 2}, {1, 0, 2}},
        {{29, 2}, {1, 0}, {1, 0}},
        {{29, 3}, {1, 0}, {1}},
        {{3, Ecma::NaN, -1}, {2, 1, 0}, {2, 1, 0}},
        {{}, {}, {}},
    };
    const auto places = [](const QList<ProductVO> &products) {
        QList<double> ids;
        for (const ProductVO &product : products)
            ids << product.treatmentID;
        return ids;
    };
    for (const Case &test : cases) {
        ValueList answer;
        // The size is read before the record is appended, so each treatmentid is the record's own
        // place.
        for (const double version : test.versions)
            answer << Record{{"programversionid", version}, {"treatmentid", answer.size()}};
        const ProductLists lists = ProductLists::arrange(BaseVO::createArray<ProductVO>(answer));
        EXPECT_EQ(places(lists.allProducts), test.all);
        EXPECT_EQ(places(lists.products), test.offered);
    }
}

TEST_F(ProductsTest, TheListIsCompleteOnceAfterEachReset)
{
    ProductListVO list;
    const QSignalSpy changes(&list, &ViewVO::change);
    const QSignalSpy clears(&list, &ViewVO::clear);

    // The reset forgets this list, so both setters are needed again. The repeated setProducts
    // below causes no second change, and refill brings one more clear and one more change.
    list.setProducts({});
    list.reset();
    list.setAllProducts({});
    EXPECT_FALSE(list.allDataLoaded());
    list.setProducts({});
    list.setProducts({});
    EXPECT_TRUE(list.allDataLoaded());
    EXPECT_EQ(changes.size(), 1);

    list.refill({});
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(clears.size(), 2);
}
