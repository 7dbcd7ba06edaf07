// The languages' flags, by the region part of a language code.

#include "ui/pictures/Artwork.h"
#include "ui/theme/Theme.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

Artwork flag(const QString &country)
{
    return {{32, 24}, Artwork::Contain, [country](QPainter &painter, QSizeF size) {
                const QRectF box({}, size);
                QSvgRenderer(u":/flags/%1.svg"_s.arg(country)).render(&painter, box);
                // A white field would otherwise have no edge on a white page.
                painter.setPen(QPen(Theme::alpha(Qt::black, 0.14), 1));
                painter.drawRect(box);
            }};
}

} // namespace

void ArtworkFamilies::addFlags(Gallery &gallery)
{
    gallery[u"LANG_AUSTRALIAN"_s] = flag(u"au"_s);
    for (const QString &region : u"BE BR DE FI FR GB IT JP KR MX NL NO SE US"_s.split(u' '))
        gallery[u"LANG_"_s + region] = flag(region.toLower());
}
