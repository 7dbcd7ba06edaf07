/*
 * Turns the content of a `KeyValueFile` into sealed bytes and back with libsodium's secretbox.
 * Both directions ask `InstallationKey` for the key at every call and give nothing without it, so
 * a flush then writes no file.
 */
#include "base/storage/EncryptedStore.h"

#include "base/storage/InstallationKey.h"

#include <sodium.h>

namespace {

constexpr qsizetype NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr qsizetype OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

const uchar *in(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

uchar *out(QByteArray &bytes)
{
    return reinterpret_cast<uchar *>(bytes.data());
}

} // namespace

EncryptedStore::EncryptedStore()
    : KeyValueFile("secrets")
{
}

/// The file is a fresh nonce followed by the authenticated cipher text.
std::optional<QByteArray> EncryptedStore::seal(const QByteArray &content)
{
    const std::optional<QByteArray> key = InstallationKey::instance()->get();
    if (!key)
        return std::nullopt;

    QByteArray stored(OVERHEAD + content.size(), '\0');
    // A nonce may not serve twice under one key, so every write draws a new one.
    randombytes_buf(out(stored), NONCE_SIZE);
    if (crypto_secretbox_easy(out(stored) + NONCE_SIZE, in(content), content.size(), in(stored), in(*key)) != 0)
        return std::nullopt;
    return stored;
}

std::optional<QByteArray> EncryptedStore::unseal(const QByteArray &stored)
{
    const std::optional<QByteArray> key = InstallationKey::instance()->get();
    // Below 40 bytes (a 24-byte nonce and a 16-byte tag) the content size would be negative;
    // exactly 40 is the sealed form of empty content.
    if (!key || stored.size() < OVERHEAD)
        return std::nullopt;

    QByteArray content(stored.size() - OVERHEAD, '\0');
    if (crypto_secretbox_open_easy(out(content), in(stored) + NONCE_SIZE, stored.size() - NONCE_SIZE, in(stored),
                                   in(*key))
        != 0)
        return std::nullopt;
    return content;
}
