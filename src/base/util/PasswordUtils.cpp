/*
 * Rates a password by points. Empty input, the dummy text, very short passwords and the user name
 * are settled first. The rest earn points for length and for mixing character classes, lose some
 * for repeated chunks, and the doubled sum is held against two thresholds.
 */
#include "base/util/PasswordUtils.h"

#include <algorithm>

namespace {

/// How many characters of each class a password has.
struct Census
{
    explicit Census(const QString &password)
    {
        // The underscore is in this set too, so it counts both as a symbol and as an underscore. A
        // character outside all the classes, such as a blank, adds only to the length.
        constexpr QStringView symbolSet = uR"(!@#$%^&*?_~`(){}[];:"'|\,<>.)";
        for (const QChar character : password) {
            const char16_t code = character.unicode();
            digits += code >= '0' && code <= '9';
            lower += code >= 'a' && code <= 'z';
            upper += code >= 'A' && code <= 'Z';
            underscores += code == '_';
            symbols += symbolSet.contains(character);
        }
    }

    int digits = 0;
    int lower = 0;
    int upper = 0;
    int underscores = 0;
    int symbols = 0;
};

/// The characters that go when each chunk of `length` that is at once repeated is dropped.
qsizetype repeatedCharacters(QStringView password, qsizetype length)
{
    qsizetype dropped = 0;
    for (qsizetype i = 0; i + 2 * length <= password.size();) {
        const bool repeats = password.sliced(i, length) == password.sliced(i + length, length);
        dropped += repeats ? length : 0;
        // After a repeat the scan moves on by a whole chunk, else by one character. "aaaa" drops 3
        // characters at length 1 and 2 at length 2.
        i += repeats ? length : 1;
    }
    return dropped;
}

qsizetype score(const QString &password)
{
    qsizetype points = 4 * password.size();
    for (int length = 1; length <= 4; ++length)
        points -= repeatedCharacters(password, length);

    const Census has(password);
    const int letters = has.lower + has.upper;
    points += has.digits >= 3 ? 5 : 0;
    points += has.symbols >= 2 ? 5 : 0;
    points += has.lower && has.upper ? 10 : 0;
    points += letters && has.digits ? 15 : 0;
    points += has.symbols && has.digits ? 15 : 0;
    points += has.symbols && letters ? 15 : 0;

    // "abc123" gets 24 for length, 5 for three digits and 15 for letters with digits, then loses
    // 10 here: 34 points. Underscores don't lift a password of letters and digits out of this
    // case.
    const bool isOfOneKind =
        letters + has.digits + has.underscores == password.size() || has.symbols == password.size();
    return isOfOneKind ? points - 10 : points;
}

} // namespace

int PasswordUtils::getPasswordStrength(const QString &password, const QString &userName)
{
    // True for the empty password as well (0 == 0), and for any number of dummy characters.
    if (password.count(DUMMY_PASSWORD.front()) == password.size())
        return NO_PASSWORD;
    if (password.size() < 4 || password.compare(userName, Qt::CaseInsensitive) == 0)
        return PASSWORD_STRENGTH_WEAK;

    // Doubled, so 26 points are needed for good and 13 for normal: "abcdef" has 24 - 10 = 14,
    // which gives 28 and normal.
    const qsizetype percent = 2 * score(password);
    if (percent > 50)
        return PASSWORD_STRENGTH_GOOD;
    return percent > 25 ? PASSWORD_STRENGTH_NORMAL : PASSWORD_STRENGTH_WEAK;
}
