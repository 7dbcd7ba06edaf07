/*
 * Pins down how Value converts to bool, number, int and text by ECMAScript's rules, that looking
 * up something absent yields undefined, and that Json keeps types apart and refuses malformed
 * text. Each conversion row is a value followed by its four expected results.
 */
#include "base/reflections/Ecma.h"
#include "base/reflections/Json.h"
#include "support/Printers.h"

TEST(Value, ConvertsAsEcmaScriptDoes)
{
    const struct
    {
        Value value;
        bool truth;
        double number;
        // Wraps modulo 2^32: 4294967301 is 2^32 + 5 and gives 5, while NaN gives 0.
        int whole;
        Value text;
    } cases[] = {
        {Value(), false, Ecma::NaN, 0, nullptr},
        {nullptr, false, 0, 0, nullptr},
        {"", false, 0, 0, ""},
        {"false", true, Ecma::NaN, 0, "false"},
        {" -12.9e1 ", true, -129, -129, " -12.9e1 "},
        {"0x1F", true, 31, 31, "0x1F"},
        {"12px", true, Ecma::NaN, 0, "12px"},
        {"inf", true, Ecma::NaN, 0, "inf"},
        {Ecma::NaN, false, Ecma::NaN, 0, "NaN"},
        {-2.7, true, -2.7, -2, "-2.7"},
        {4294967301.0, true, 4294967301.0, 5, "4294967301"},
        {2147483648.0, true, 2147483648.0, INT_MIN, "2147483648"},
        {1e300, true, 1e300, 0, "1e+300"},
        {1.5e-7, true, 1.5e-7, 0, "1.5e-7"},
        {ValueList(), true, 0, 0, ""},
        {ValueList{1, nullptr, "a"}, true, Ecma::NaN, 0, "1,,a"},
        {Record{{"password", "secret"}}, true, Ecma::NaN, 0, "[object Object]"},
    };
    for (const auto &[value, truth, number, whole, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_EQ(value.toBool(), truth);
        // Wrapped in Value because the table expects NaN, which as a plain double never equals
        // itself.
        EXPECT_EQ(Value(value.toNumber()), Value(number));
        EXPECT_EQ(value.toInt(), whole);
        // The wrapping also keeps a null text, expected for undefined and null, apart from an
        // empty one.
        EXPECT_EQ(Value(value.toString()), text);
    }
}

TEST(Value, WhatIsNotThereIsUndefined)
{
    const Value value = Record{{"rows", ValueList{7}}};
    EXPECT_EQ(value["rows"].at(0), Value(7));
    EXPECT_TRUE(value["rows"].at(1).isUndefined());
    EXPECT_TRUE(value["Rows"]["deeper"].at(-1).isUndefined());
}

TEST(Json, KeepsTypesApartAndRefusesWhatIsNotJson)
{
    const Value value = Record{{"a", ValueList{1.5, "", nullptr, false}}, {"b", Record()}};
    EXPECT_EQ(Json::parse(Json::stringify(value)), value);
    // An undefined member is dropped, while NaN is written as null.
    EXPECT_EQ(Json::stringify(Record{{"gone", Value()}, {"n", Ecma::NaN}}), R"({"n":null})");
    EXPECT_EQ(Json::parse("\xEF\xBB\xBF null"), Value(nullptr));
    // "1,2" would pass if the parser merely put brackets around its input.
    for (const char *text : {"", "1,2", "1],[2", "{", "<html>"})
        EXPECT_FALSE(Json::parse(text)) << text;
}
