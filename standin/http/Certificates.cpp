#include "http/Certificates.h"

#include "base/storage/FileUtil.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSslKey>

#include <stdexcept>

namespace {

constexpr QLatin1StringView AUTHORITY_KEY_FILE{"ca.key"};
constexpr QLatin1StringView CERTIFICATE_FILE{"server.pem"};
constexpr QLatin1StringView KEY_FILE{"server.key"};

/// Elliptic-curve keys take no time to make, which matters because every test starts from an empty folder.
void makeCertificate(const QDir &dir, const QString &file, const QString &keyFile, const QString &options)
{
    const QString common = "req -x509 -config /dev/null -days 825 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc ";
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start("openssl", QProcess::splitCommand(common + options) << "-out" << file << "-keyout" << keyFile);
    if (!openssl.waitForFinished())
        throw std::runtime_error("Cannot run openssl: " + openssl.errorString().toStdString());
    if (openssl.exitCode() != 0)
        throw std::runtime_error("Cannot make a certificate: " + openssl.readAllStandardError().toStdString());
}

void makeAuthorityAndCertificate(const QDir &dir)
{
    makeCertificate(dir, Certificates::AUTHORITY_FILE, AUTHORITY_KEY_FILE,
                    "-subj \"/CN=Pavlet stand-in authority\" -addext basicConstraints=critical,CA:TRUE "
                    "-addext keyUsage=critical,keyCertSign");
    makeCertificate(dir, CERTIFICATE_FILE, KEY_FILE,
                    QString("-subj \"/CN=Pavlet stand-in\" -CA %1 -CAkey %2 -addext subjectAltName=IP:127.0.0.1 "
                            "-addext extendedKeyUsage=serverAuth")
                        .arg(Certificates::AUTHORITY_FILE, AUTHORITY_KEY_FILE));
    // Without its key the authority can never vouch for anything else.
    QFile::remove(dir.filePath(AUTHORITY_KEY_FILE));
}

QByteArray contentsOf(const QDir &dir, const QString &name)
{
    return FileUtil::readFile(dir.filePath(name)).value_or(QByteArray());
}

QSslConfiguration readIdentity(const QDir &dir)
{
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(contentsOf(dir, CERTIFICATE_FILE)));
    identity.setPrivateKey(QSslKey(contentsOf(dir, KEY_FILE), QSsl::Ec));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    identity.setCaCertificates({});
    return identity;
}

} // namespace

QSslConfiguration Certificates::serverIdentity(const QDir &dir)
{
    const QSslConfiguration stored = readIdentity(dir);
    const bool lastsAnotherWeek = stored.localCertificate().expiryDate() > QDateTime::currentDateTimeUtc().addDays(7);
    if (dir.exists(AUTHORITY_FILE) && !stored.privateKey().isNull() && lastsAnotherWeek)
        return stored;

    makeAuthorityAndCertificate(dir);
    return readIdentity(dir);
}
