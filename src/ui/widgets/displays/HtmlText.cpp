/*
 * Rebuilds HTML from a short list of known tags and cuts it to an estimated length. `sanitize`
 * walks the source from tag to tag and hands the text between them, then the tag, to a
 * `SafeWriter` in source order. The writer keeps the state of the open link and of hidden content,
 * so that order matters.
 */
#include "ui/widgets/displays/HtmlText.h"

#include "base/reflections/Ecma.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

/// Reads character references by Qt's own table of them.
QString decodeEntities(const QString &text)
{
    // One pass only, so a decoded result is not decoded again: "&amp;lt;" becomes "&lt;" and stays
    // so.
    static const QRegularExpression entity("&#?\\w{1,10};");
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : entity.globalMatch(text)) {
        decoded += text.sliced(done, match.capturedStart() - done);
        decoded += QTextDocumentFragment::fromHtml(match.captured()).toPlainText();
        done = match.capturedEnd();
    }
    return decoded + text.sliced(done);
}

// Keeps only a colour and a size, each a captured run without quotes or blanks, so a value cannot
// break out of its new attribute. A size outside 1 to 7, such as 12, is dropped.
QString fontAttributes(const QString &attributes)
{
    static const QRegularExpression color(R"(\bcolor\s*=\s*["']?(#?\w+))", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression size(R"(\bsize\s*=\s*["']?([1-7])\b)", QRegularExpression::CaseInsensitiveOption);
    QString kept;
    if (const auto match = color.match(attributes); match.hasMatch())
        kept += QString(R"( color="%1")").arg(match.captured(1));
    if (const auto match = size.match(attributes); match.hasMatch())
        kept += QString(R"( size="%1")").arg(match.captured(1));
    return kept;
}

/// Writes the markup anew from the pieces that it recognises, so nothing of the source passes through as it is.
class SafeWriter
{
public:
    explicit SafeWriter(bool asOneParagraph)
        : m_asOneParagraph(asOneParagraph)
    {
    }

    void addText(const QString &source)
    {
        if (m_isHidden)
            return;
        // Decoding comes before escaping, or "&amp;" would turn into "&amp;amp;". The link's text
        // takes the decoded form, as it is plain text and not markup.
        const QString text = decodeEntities(source);
        m_safe.markup += text.toHtmlEscaped();
        if (m_isInLink)
            m_safe.linkTexts.last() += text;
    }

    void addTag(const QString &name, bool isClosing, const QString &attributes)
    {
        static const QHash<QString, QString> plainTags{
            {"b", "b"}, {"strong", "b"}, {"i", "i"}, {"em", "i"}, {"u", "u"}};
        static const QStringList blockTags{"br", "p", "ul", "ol", "li"};
        const QString opening = isClosing ? "</" : "<";

        // Everything between these tags is text to the scanner, so it has to be suppressed here.
        if (name == "script" || name == "style") {
            m_isHidden = !isClosing;
        } else if (name == "a") {
            // Links do not nest: a new one ends the one before it. The source's own attributes,
            // its address among them, are not copied.
            endLink();
            if (!isClosing)
                beginLink();
        } else if (name == "font") {
            m_safe.markup += opening + name + (isClosing ? QString() : fontAttributes(attributes)) + '>';
        } else if (plainTags.contains(name)) {
            m_safe.markup += opening + plainTags.value(name) + '>';
        } else if (blockTags.contains(name)) {
            // A tag that reaches none of these branches vanishes, while the text around it stays.
            m_safe.markup += m_asOneParagraph ? " " : opening + name + '>';
        }
    }

    HtmlText::Safe finish()
    {
        // Closes a link that the source left open.
        endLink();
        m_safe.markup = m_safe.markup.trimmed();
        return m_safe;
    }

private:
    void beginLink()
    {
        // The size before the append is the new link's index, so the first link gets "0".
        m_safe.markup += QString(R"(<a href="%1">)").arg(m_safe.linkTexts.size());
        m_safe.linkTexts.append(QString());
        m_isInLink = true;
    }

    void endLink()
    {
        // Makes a stray closing tag, or a call with no link open, harmless.
        if (!std::exchange(m_isInLink, false))
            return;
        m_safe.markup += "</a>";
        m_safe.linkTexts.last() = m_safe.linkTexts.last().simplified();
    }

    HtmlText::Safe m_safe;
    bool m_asOneParagraph;
    bool m_isInLink = false;
    bool m_isHidden = false;
};

} // namespace

HtmlText::Safe HtmlText::sanitize(const QString &html, bool asOneParagraph)
{
    // A "<" that no letter, slash with letter or "!" follows is no tag, so "1 < 2" stays text and
    // is escaped.
    static const QRegularExpression tag(R"(<(/?)([A-Za-z!][A-Za-z0-9]*)([^<>]*)>)");
    SafeWriter writer(asOneParagraph);
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
        writer.addText(html.sliced(done, match.capturedStart() - done));
        writer.addTag(match.captured(2).toLower(), match.capturedLength(1) > 0, match.captured(3));
        done = match.capturedEnd();
    }
    writer.addText(html.sliced(done));
    return writer.finish();
}

QString HtmlText::cutStr(QString html, qsizetype count)
{
    QString kept;
    bool isInTag = false;
    for (const QChar character : html.replace("<br>", "\n")) {
        isInTag = isInTag || character == '<';
        // Characters of a tag do not reach the countdown, so a cut of "<b>abc</b>" to 2 gives
        // "<b>ab</b>". A "<br>" has become a newline by now and counts as one character.
        if (isInTag || count-- > 0)
            kept += character;
        isInTag = isInTag && character != '>';
    }
    return kept;
}

QString HtmlText::cutToLines(const QString &html, int lines, double width, double fontSize)
{
    // No line limit means no cut, and a font size of zero could not be divided by.
    if (lines <= 0 || fontSize <= 0)
        return html;

    static const QRegularExpression tag("<[^<]+?>");
    const QString ellipsis = "...";
    // Takes a character to be half as wide as the font size. A width of 200 at size 16 gives 25 a
    // line, so two lines have room for 50: a text of 49 stays whole, and one of 50 is cut to 47
    // and the ellipsis.
    const qsizetype room = qsizetype(Ecma::toInt32(width / fontSize * 2)) * lines;
    return QString(html).remove(tag).size() < room ? html : cutStr(html, room - ellipsis.size()) + ellipsis;
}
