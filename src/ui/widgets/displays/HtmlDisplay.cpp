/*
 * Joins cutting and sanitizing for display. Link numbers agree between the cut and the whole
 * source because cutting keeps every tag.
 */
#include "ui/widgets/displays/HtmlDisplay.h"

#include "ui/widgets/displays/HtmlText.h"

QString HtmlDisplay::markup(const QString &html, int maxLines, double width, double fontSize)
{
    return HtmlText::sanitize(HtmlText::cutToLines(html, maxLines, width, fontSize), maxLines > 0).markup;
}

QString HtmlDisplay::linkText(const QString &html, const QString &target)
{
    return HtmlText::sanitize(html).linkTexts.value(target.toInt());
}
