#pragma once

#include "base/storage/KeyValueFile.h"

/// A store for secrets, sealed with the installation's key. Without a key nothing is read or written.
class EncryptedStore final : public KeyValueFile
{
public:
    EncryptedStore();

private:
    std::optional<QByteArray> seal(const QByteArray &content) override;
    std::optional<QByteArray> unseal(const QByteArray &stored) override;
};
