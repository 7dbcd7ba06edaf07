/*
 * Turns a list of values into one log line. The constructor fixes the time text and joins the
 * arguments, and both output forms read these stored strings. A table row chosen by kind gives the
 * tag, colour and indent.
 */
#include "base/util/LogMessage.h"

#include "base/util/DateUtil.h"

#include <array>

namespace {

struct Style
{
    const char *messageTypeName;
    const char *color;
    int tabCount;
};

const Style &styleOf(LogMessage::Kind kind)
{
    static constexpr std::array<Style, 4> styles{{
        {"Underfined message", "#FFFFFF", 0},
        {"DEBUG", "#FFFFFF", 1},
        {"NTWRK", "#00FF00", 1},
        {"ERROR", "#FF0000", 2},
    }};
    // The kind's number is the index, so the rows must stand in the order of `Kind`.
    return styles.at(size_t(kind));
}

QString textOf(const Value &arg, int tabCount)
{
    constexpr int continuationTabs = 6;

    if (arg.isList() && arg.list().isEmpty())
        return "[]";
    if (arg.toNumber() == 0)
        return "0";
    QString text = arg.toString();
    // Only the first line break is indented: by 7 tabs for a debug line, 8 for an error.
    if (const qsizetype lineBreak = text.indexOf('\n'); lineBreak >= 0)
        text.insert(lineBreak + 1, QString(continuationTabs + tabCount, '\t'));
    return text;
}

} // namespace

LogMessage::LogMessage(Kind kind, const QDateTime &time, const ValueList &args)
    : m_kind(kind)
    , m_time(DateUtil::getTimeFormattedString(time))
{
    for (const Value &arg : args) {
        // Each kept argument brings its own leading blank, which also parts the text from the
        // time.
        if (arg.toBool())
            m_text += ' ' + textOf(arg, styleOf(kind).tabCount);
    }
}

QString LogMessage::toString() const
{
    const Style &style = styleOf(m_kind);
    // Escaped so that a "<" in an argument shows as text and isn't read as markup.
    return m_time + "<font color='" + style.color + "'> [" + style.messageTypeName + "]</font> "
           + QString(style.tabCount, '\t') + m_text.toHtmlEscaped();
}

QString LogMessage::toStringWithoutFormat() const
{
    return m_time + m_text;
}
