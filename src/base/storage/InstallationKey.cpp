/*
 * Holds the key in memory once it is found or made. `unlock` tries the keychain through
 * asynchronous jobs and reports back whether or not that gave a key; `get` answers at once and
 * falls back to the key file. Call `get` only after `unlock` has ended: an earlier call can create
 * that file, and later runs then skip the keychain.
 */
#include "base/storage/InstallationKey.h"

#include "base/platform/Platform.h"
#include "base/storage/FileUtil.h"
#include "base/util/Logger.h"

#include <QFile>
#include <QPointer>

#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace {

constexpr qsizetype KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr QLatin1StringView KEYCHAIN_SERVICE{"Pavlet"};
constexpr QLatin1StringView KEYCHAIN_ENTRY{"store-key"};

QString keyFilePath()
{
    return FileUtil::storagePath("secrets.key");
}

QByteArray randomKey()
{
    QByteArray key(KEY_SIZE, '\0');
    randombytes_buf(key.data(), KEY_SIZE);
    return key;
}

} // namespace

InstallationKey::InstallationKey()
{
    if (sodium_init() < 0)
        qFatal("The system has no source of randomness");
}

void InstallationKey::unlock(QObject *context, const std::function<void()> &done)
{
    // Once there is a key file the store is sealed with it, even if a keychain turns up later.
    if (m_key || !Platform::instance()->useKeychain || QFile::exists(keyFilePath())) {
        done();
        return;
    }

    // The jobs belong to this object and may outlive the caller, so `done` runs only while
    // `context` exists.
    const auto finish = [owner = QPointer(context), done] {
        if (owner)
            done();
    };
    auto *job = new QKeychain::ReadPasswordJob(KEYCHAIN_SERVICE, this);
    job->setKey(KEYCHAIN_ENTRY);
    connect(job, &QKeychain::Job::finished, this, [this, job, finish] {
        const QByteArray key = QByteArray::fromBase64(job->textData().toLatin1());
        if (job->error() == QKeychain::NoError && key.size() == KEY_SIZE) {
            m_key = key;
            finish();
        } else if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound) {
            // An entry that does not decode to a full key is replaced like a missing one. Other
            // errors write nothing, since a good key may be there that cannot be read now.
            createInKeychain(finish);
        } else {
            Logger::logDebug("No keychain answers:", job->errorString());
            finish();
        }
    });
    job->start();
}

void InstallationKey::createInKeychain(const std::function<void()> &done)
{
    const QByteArray key = randomKey();
    auto *job = new QKeychain::WritePasswordJob(KEYCHAIN_SERVICE, this);
    job->setKey(KEYCHAIN_ENTRY);
    job->setTextData(QString::fromLatin1(key.toBase64()));
    connect(job, &QKeychain::Job::finished, this, [this, job, key, done] {
        // Until the keychain has stored the key it must not be used, or the store would be sealed
        // with a key that is lost at exit.
        if (job->error() == QKeychain::NoError)
            m_key = key;
        else
            Logger::logDebug("The keychain takes no key:", job->errorString());
        done();
    });
    job->start();
}

std::optional<QByteArray> InstallationKey::get()
{
    if (m_key)
        return m_key;

    // `replaceFile` gives a value only on failure, so a new key is kept just when the next run can
    // read it back.
    if (const auto stored = FileUtil::readFile(keyFilePath()); stored && stored->size() == KEY_SIZE)
        m_key = stored;
    else if (const QByteArray key = randomKey(); !FileUtil::replaceFile(keyFilePath(), key).has_value())
        m_key = key;
    return m_key;
}
