#include "ui/theme/Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace {

void loadOnce()
{
    [[maybe_unused]] static const bool loaded = [] {
        for (QDirIterator files(u":/fonts"_s); files.hasNext();) {
            if (QFontDatabase::addApplicationFont(files.next()) < 0)
                qWarning("Cannot load the font %ls", qUtf16Printable(files.fileName()));
        }
        return true;
    }();
}

} // namespace

QString Fonts::textFamily()
{
    loadOnce();
    return u"Open Sans"_s;
}

QString Fonts::iconFamily()
{
    loadOnce();
    return u"Material Icons"_s;
}
