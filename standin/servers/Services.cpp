/*
 * Gathers what each registered feature offers into tables keyed by name or path, and ends the
 * program when a key is offered twice.
 */
#include "servers/Services.h"

namespace {

/// Features are called in no particular order, so none may replace what another offers.
template <typename Entry>
void addOnce(QHash<QString, Entry> &table, const QString &key, const Entry &entry)
{
    if (table.contains(key))
        qFatal("Two features of the stand-in offer \"%s\"", qPrintable(key));
    table.insert(key, entry);
}

} // namespace

Services::Services(World &world)
    : m_world(world)
{
    for (const Feature::Serve serve : std::as_const(Feature::all()))
        serve(*this);
}

void Services::addMethod(const QString &name, Access access, Handler handler)
{
    addOnce(m_methods, name, {access, std::move(handler)});
}

void Services::addResourcePath(const QString &path, const Handler &handler)
{
    addOnce(m_resourcePaths, path, handler);
}

void Services::addMediaFile(const QString &path, const QByteArray &contentType, const QByteArray &contents)
{
    addOnce(m_mediaFiles, path, {.contentType = contentType, .body = contents});
}

QList<Feature::Serve> &Feature::all()
{
    // Being local to the function, the list is created on first use, so a static Feature in any
    // source file can append to it whichever is constructed first.
    static QList<Serve> features;
    return features;
}
