/*
 * Exercises the stateless helpers for dates, texts, rounding, the string table and password
 * strength, mostly with input at the edges of their rules: midnight and noon, short months,
 * missing placeholders and malformed rows. Each test stands alone and needs no application scope.
 */
#include "base/util/CollectionUtils.h"
#include "base/util/DateUtil.h"
#include "base/util/MathUtils.h"
#include "base/util/PasswordUtils.h"
#include "base/util/StringUtil.h"
#include "support/Printers.h"

TEST(DateUtil, FormatsNotificationTimesOnTheTwelveHourClock)
{
    // The day comes before the month. Hour 0 is written as 12 AM and hour 12 as 12 PM.
    const struct
    {
        QTime time;
        const char *text;
    } cases[] = {
        {{0, 7}, "05/03/2016   12:07 AM"}, {{9, 30}, "05/03/2016   9:30 AM"},  {{12, 0}, "05/03/2016   12:00 PM"},
        {{13, 5}, "05/03/2016   1:05 PM"}, {{17, 46}, "05/03/2016   5:46 PM"}, {{23, 59}, "05/03/2016   11:59 PM"},
    };
    for (const auto &[time, text] : cases)
        EXPECT_EQ(DateUtil::getDateTimeFormattedString({{2016, 3, 5}, time}), QString(text))
            << time.toString().toStdString();
    EXPECT_EQ(DateUtil::getDateTimeFormattedString({}), "");
}

TEST(DateUtil, ReadsServerDates)
{
    const QDate day(2016, 2, 10);
    // The fraction of a second is dropped.
    EXPECT_EQ(DateUtil::parseDate("2016-02-10T10:20:30.5"), QDateTime(day, {10, 20, 30}));
    EXPECT_EQ(DateUtil::parseDate("2016-02-10T10"), QDateTime(day, {10, 0}));
    EXPECT_EQ(DateUtil::getDateFromString("2016/2/10", "/"), day.startOfDay());
    // This reader keeps hours and minutes only, so the 30 seconds are lost.
    EXPECT_EQ(DateUtil::isoStringToDate("2016-02-10T10:20:30Z"), QDateTime(day, {10, 20}));
    // Days past the month's end run on into the next: 41 January is 31 + 10, hence 10 February.
    EXPECT_EQ(DateUtil::isoStringToDate("2016-01-41"), day.startOfDay());
    for (const char *text : {"", "2016-02", "2016-xx-10T10:00:00", "2016-02-1e9"})
        EXPECT_FALSE(DateUtil::parseDate(text).isValid()) << text;
}

TEST(DateUtil, MonthsBackStayInTheirMonth)
{
    // 31 February does not exist, so the day is cut to the month's last, 29 in a leap year.
    EXPECT_EQ(DateUtil::subtractMonth({{2016, 3, 31}, {9, 0}}, 1), QDateTime({2016, 2, 29}, {9, 0}));
    EXPECT_EQ(DateUtil::subtractMonth({{2016, 1, 31}, {9, 0}}, 2), QDateTime({2015, 11, 30}, {9, 0}));
}

TEST(StringUtil, SubstitutesNumberedPlaceholders)
{
    EXPECT_EQ(StringUtil::substitute("{0} of {1}, {0}", {3, 7}), "3 of 7, 3");
    // {1} has no value here and stays as it is.
    EXPECT_EQ(StringUtil::substitute("{0} of {1}", {Value(ValueList{3})}), "3 of {1}");
}

TEST(StringUtil, ChecksAddresses)
{
    EXPECT_TRUE(StringUtil::isValidEmail(" a.b@example.info "));
    for (const char *address : {"a@example.travel", "a@example", "a+b@example.se", ""})
        EXPECT_FALSE(StringUtil::isValidEmail(address)) << address;
}

TEST(StringUtil, ComparesVersionsByLeadingDigits)
{
    EXPECT_GT(StringUtil::compareVersions("1.10", "1.9"), 0);
    // "3b241" counts as 3, which is below 4.
    EXPECT_LT(StringUtil::compareVersions("4.6.3b241", "4.6.4"), 0);
    EXPECT_EQ(StringUtil::compareVersions("1.0", "1"), 0);
    // "x" has no leading digits, and the comparison then comes out equal although 1 and 2 differ
    // further on.
    EXPECT_EQ(StringUtil::compareVersions("x.1", "1.2"), 0);
}

TEST(MathUtils, RoundsHalvesUpward)
{
    // A half goes towards positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(MathUtils::roundTo(-2.5, 0), -2);
    EXPECT_EQ(MathUtils::roundTo(2.345, 1), 2.3);
    // As a double, 1.005 lies slightly below its decimal value, so it is not a half and goes down.
    EXPECT_EQ(MathUtils::roundTo(1.005, 2), 1);
}

TEST(CollectionUtils, TheStringTableToleratesBadRows)
{
    const ValueList rows{Record{{"name", "a"}, {"translated", "old"}}, Record{{"name", "a"}, {"translated", "x\ny\nz"}},
                         Record{{"name", "b"}}, Record{{"translated", "nameless"}}, nullptr};
    // The later row for "a" wins and its line breaks become blanks. A missing translation gives an
    // empty text, and rows without a name are skipped.
    EXPECT_EQ(CollectionUtils::convertTextDictionary(rows), (QHash<QString, QString>{{"a", "x y z"}, {"b", ""}}));
}

TEST(PasswordUtils, RatesPasswords)
{
    // "Anna1234" stays at 1 because it is the user name apart from case. One more character lifts
    // "qwe ty" from 2 to 3.
    const std::pair<QString, int> cases[] = {
        {"", 0},         {"●●●●●", 0},  {"a1!", 1},      {"aaaaaaaa", 1}, {"Anna1234", 1},
        {"qwertyui", 2}, {"qwe ty", 2}, {"Qwertyui", 3}, {"12345678", 3}, {"qwe tyu", 3},
    };
    for (const auto &[password, level] : cases)
        EXPECT_EQ(PasswordUtils::getPasswordStrength(password, "anna1234"), level) << password.toStdString();
}
