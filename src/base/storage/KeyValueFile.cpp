/*
 * Loads the file at the first access and answers from memory after that. Setting or deleting a
 * value updates the record and then rewrites the whole file: the values are encoded as AMF, passed
 * through the virtual `seal`, and put in place by `FileUtil`. Loading goes the other way, through
 * `unseal`.
 */
#include "base/storage/KeyValueFile.h"

#include "base/amf/Amf.h"
#include "base/storage/FileUtil.h"
#include "base/util/Logger.h"

#include <QCryptographicHash>
#include <QFile>

#include <utility>

namespace {

constexpr auto CHECKSUM = QCryptographicHash::Sha256;

} // namespace

KeyValueFile::KeyValueFile(const QString &fileName)
    : m_fileName(fileName)
{
}

Value KeyValueFile::getProperty(const QString &key)
{
    return values()[key];
}

void KeyValueFile::changeProperty(const QString &key, const Value &value)
{
    values().set(key, value);
    flush();
}

void KeyValueFile::deleteProperty(const QString &key)
{
    values().remove(key);
    flush();
}

void KeyValueFile::clearAllData()
{
    // An empty record, rather than none, keeps the next access from loading the file again, even
    // if it could not be removed.
    m_values = Record();
    QFile::remove(FileUtil::storagePath(m_fileName));
}

/// Garbled AMF often still decodes, so a checksum leads the content.
std::optional<QByteArray> KeyValueFile::seal(const QByteArray &content)
{
    return QCryptographicHash::hash(content, CHECKSUM) + content;
}

std::optional<QByteArray> KeyValueFile::unseal(const QByteArray &stored)
{
    // When the stored bytes are shorter than a hash, the content is empty and `startsWith` fails,
    // so no length check is needed.
    const QByteArray content = stored.mid(QCryptographicHash::hashLength(CHECKSUM));
    if (!stored.startsWith(QCryptographicHash::hash(content, CHECKSUM)))
        return std::nullopt;
    return content;
}

Record &KeyValueFile::values()
{
    // Loading cannot move to the constructor: `unseal` is virtual, and a subclass's version would
    // not run there.
    if (!m_values)
        m_values = load();
    return *m_values;
}

Record KeyValueFile::load()
{
    const QString path = FileUtil::storagePath(m_fileName);
    if (!QFile::exists(path))
        return {};

    const std::optional<QByteArray> content = unseal(FileUtil::readFile(path).value_or(QByteArray()));
    try {
        return Amf::decodeValue(content.value_or(QByteArray())).record();
    } catch (const AmfError &) {
        Logger::logError("The store", m_fileName, "cannot be read and starts empty");
        return {};
    }
}

void KeyValueFile::flush()
{
    const std::optional<QByteArray> sealed = seal(Amf::encodeValue(values()));
    const std::optional<QString> failure =
        sealed ? FileUtil::replaceFile(FileUtil::storagePath(m_fileName), *sealed) : "It has no key";
    if (failure && !std::exchange(m_flushErrorShown, true))
        Logger::logError("The store", m_fileName, "cannot be written:", *failure);
}
