#pragma once

#include <QStringList>

/// Turns HTML from a server into something that is safe to show.
namespace HtmlText {

struct Safe
{
    /// Styled text with formatting, breaks, paragraphs, fonts and links, and nothing else. A link's target is its
    /// index in `linkTexts`.
    QString markup;
    QStringList linkTexts;
};

/// With `asOneParagraph`, breaks and paragraphs become blanks.
Safe sanitize(const QString &html, bool asOneParagraph = false);

/// All the tags of `html`, and only its first `count` characters of text.
QString cutStr(QString html, qsizetype count);
/// `html` cut to about as many characters as fill `lines` lines, and ended with "..." if it was longer.
QString cutToLines(const QString &html, int lines, double width, double fontSize);

} // namespace HtmlText
