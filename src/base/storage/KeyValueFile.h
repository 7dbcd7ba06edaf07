#pragma once

#include "base/reflections/Value.h"

/// Values by key, held in memory and kept in one file that is rewritten at every change.
///
/// A file that is missing or damaged reads as empty. When it cannot be written the values last for the run, and the
/// first such failure is logged.
class KeyValueFile
{
    Q_DISABLE_COPY_MOVE(KeyValueFile)

public:
    explicit KeyValueFile(const QString &fileName);
    virtual ~KeyValueFile() = default;

    Value getProperty(const QString &key);
    void changeProperty(const QString &key, const Value &value);
    void deleteProperty(const QString &key);
    void clearAllData();

protected:
    /// From the encoded values to the file's bytes and back; nothing when that cannot be done.
    virtual std::optional<QByteArray> seal(const QByteArray &content);
    virtual std::optional<QByteArray> unseal(const QByteArray &stored);

private:
    Record &values();
    Record load();
    void flush();

    QString m_fileName;
    std::optional<Record> m_values;
    bool m_flushErrorShown = false;
};
