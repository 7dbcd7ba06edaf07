/*
 * Fills numbered placeholders, checks the form of mail addresses and orders version texts part by
 * part.
 */
#include "base/util/StringUtil.h"

#include "base/reflections/Ecma.h"

#include <QRegularExpression>

QString StringUtil::substitute(QString text, const ValueList &values)
{
    // A single list argument stands for the values themselves, so callers may pass either form.
    const ValueList &flat = values.size() == 1 && values.first().isList() ? values.first().list() : values;
    for (qsizetype i = 0; i < flat.size(); ++i)
        text.replace(QString("{%1}").arg(i), flat.at(i).toString());
    return text;
}

bool StringUtil::isValidEmail(const QString &text)
{
    // The part after the last dot must be two to four Latin letters.
    static const QRegularExpression address(R"(^([A-Za-z0-9._-]+?)@([A-Za-z0-9.-]+)\.([A-Za-z]{2,4})\s?$)");
    return address.match(text.trimmed()).hasMatch();
}

int StringUtil::compareVersions(const QString &a, const QString &b, QChar separator)
{
    const QStringList aParts = a.split(separator);
    const QStringList bParts = b.split(separator);
    for (qsizetype i = 0; i < std::max(aParts.size(), bParts.size()); ++i) {
        // Missing parts count as 0, so "1.2" equals "1.2.0". Parts compare as numbers: "1.10"
        // against "1.9" gives 1.
        const double difference = Ecma::parseInt(aParts.value(i, "0")) - Ecma::parseInt(bParts.value(i, "0"));
        // A part without digits makes the difference NaN, which is unequal to 0, so the comparison
        // ends here with 0 and later parts are not looked at.
        if (difference != 0)
            return Ecma::toInt32(difference);
    }
    return 0;
}
