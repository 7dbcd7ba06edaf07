/*
 * Converts between numbers, texts and dates by ECMAScript's rules where C++ and Qt differ. The
 * decimal parsers share one path: a pattern cuts out the leading number, and `decimalValue` turns
 * it into a double, with NaN for an empty match. `toNumber` also demands that the match cover the
 * whole text.
 */
#include "base/reflections/Ecma.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

/// The part at the start of `text` that `pattern` matches.
QStringView leading(const QRegularExpression &pattern, QStringView text)
{
    return text.first(pattern.match(text.toString()).capturedLength());
}

QStringView leadingDecimal(QStringView text)
{
    static const QRegularExpression decimal(R"(^[+-]?(Infinity|(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))");
    return leading(decimal, text);
}

double decimalValue(QStringView decimal)
{
    if (decimal.isEmpty())
        return Ecma::NaN;
    if (decimal.endsWith(u"Infinity"))
        return decimal.startsWith('-') ? -qInf() : qInf();
    return decimal.toDouble();
}

} // namespace

int Ecma::toInt32(double number)
{
    if (!std::isfinite(number))
        return 0;
    // `fmod` keeps the sign and brings the size below 2^32, which fits `qint64`; the cast to `int`
    // then wraps, so 3000000000 gives -1294967296.
    return int(qint64(std::fmod(number, 0x1p32)));
}

double Ecma::round(double number)
{
    // Adding 0.5 before the floor would turn 0.49999999999999994 into 1.
    const double below = std::floor(number);
    return number - below >= 0.5 ? below + 1 : below;
}

QString Ecma::toString(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    if (number == 0)
        return "0";
    if (std::abs(number) >= 1e-6 && std::abs(number) < 1e21)
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    // Qt pads the exponent to two digits, so 1e-07 is cut to 1e-7.
    return QString::number(number, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}

double Ecma::toNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        bool ok = false;
        const qulonglong value = text.toULongLong(&ok, 16);
        return ok ? double(value) : NaN;
    }
    // "12px" matches 2 of its 4 characters and gives NaN, where `parseFloat` gives 12.
    return leadingDecimal(text).size() == text.size() ? decimalValue(text) : NaN;
}

double Ecma::parseInt(QStringView text)
{
    static const QRegularExpression whole(R"(^[+-]?\d+)");
    return decimalValue(leading(whole, text.trimmed()));
}

double Ecma::parseFloat(QStringView text)
{
    return decimalValue(leadingDecimal(text.trimmed()));
}

QDateTime Ecma::parseDate(const QString &text)
{
    QString iso = text.trimmed();
    // "2017/09/29 14:30:00 UTC" becomes "2017-09-29 14:30:00Z", which Qt reads as ISO.
    return QDateTime::fromString(iso.replace('/', '-').replace(" UTC", "Z"), Qt::ISODateWithMs).toLocalTime();
}
