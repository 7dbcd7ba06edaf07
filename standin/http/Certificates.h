#pragma once

#include <QDir>
#include <QSslConfiguration>

/// The stand-in's private certificate authority and the certificate that its servers present.
namespace Certificates {

/// The authority's certificate, which clients must trust.
inline constexpr QLatin1StringView AUTHORITY_FILE{"ca.pem"};

/// The servers' identity, valid for 127.0.0.1 and no other name. It is made in `dir` unless a valid one lies there.
/// Throws `std::runtime_error` when it cannot be made.
QSslConfiguration serverIdentity(const QDir &dir);

} // namespace Certificates
