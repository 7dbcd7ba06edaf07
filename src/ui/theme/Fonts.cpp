#include "ui/theme/Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace {

void loadOnce()
{
    [[maybe_unused]] static const bool loaded = [] {
        // A family that the system has too is drawn from the font added last. Reading the system's fonts first makes
        // that ours, so the glyphs are those of the font that the app ships, and the system's copy of the icon font,
        // a compressed web font that takes milliseconds to unpack, is never opened.
        QFontDatabase::families();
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
