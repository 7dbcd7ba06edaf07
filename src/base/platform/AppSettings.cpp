/*
 * Loads the settings file into an AppSettings, checking each value as it is read. A SettingsReader
 * parses the file once in its constructor; its typed readers then look up a dotted key, check the
 * form and convert the value. Every failure ends in a SettingsError that carries the path, the key
 * and the problem, so load returns either a complete object or none.
 */
#include "base/platform/AppSettings.h"

#include "base/reflections/Json.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The upper bound for each screen size and density override.
constexpr int MAX_PLATFORM_FIGURE = 16384;

/// Reads the values of one settings file by dotted key, and refuses those of the wrong form.
class SettingsReader
{
public:
    // The path is made absolute at once, since it appears in messages and is also the base for
    // finding the certificate file.
    explicit SettingsReader(const QString &path)
        : m_path(QFileInfo(path).absoluteFilePath())
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            fail({}, "cannot be read: " + file.errorString());
        // Unparsable JSON becomes a null value and so fails the same check as a file whose top
        // level is not an object.
        m_root = Json::parse(file.readAll()).value_or(Value());
        if (!m_root.isRecord())
            fail({}, "is not a JSON object");
    }

    // A null value counts as an empty text, so these keys are optional; a number or a list in
    // their place is refused.
    QString text(const QString &key) const
    {
        const Value found = value(key);
        if (!found.isNull() && !found.isString())
            refuse(key, "a text");
        return found.toString();
    }

    QString serverUrl(const QString &key) const { return checkedUrl(key, value(key)); }

    // Unlike the text keys, this list is required and must hold at least one entry; one bad entry
    // refuses the whole list.
    QStringList serverUrls(const QString &key) const
    {
        const Value list = value(key);
        if (!list.isList() || list.list().isEmpty())
            refuse(key, "a list of https addresses");
        QStringList urls;
        for (const Value &entry : list.list())
            urls.append(checkedUrl(key, entry));
        return urls;
    }

    QString fileName(const QString &key) const
    {
        const QString name = text(key);
        // Rejecting a slash and a leading dot keeps the name to a single path component and rules
        // out "..". An empty name passes.
        if (name.contains('/') || name.startsWith('.'))
            refuse(key, "a plain file name");
        return name;
    }

    QByteArray sha256(const QString &key) const
    {
        // The group is optional, so an empty text matches and yields an empty array. Otherwise
        // exactly 64 digits are needed, which decode to 32 bytes; the check comes first because
        // fromHex skips invalid characters without complaint.
        static const QRegularExpression digest(QRegularExpression::anchoredPattern("([0-9A-Fa-f]{64})?"));
        const QString hex = text(key);
        if (!digest.match(hex).hasMatch())
            refuse(key, "64 hexadecimal digits");
        return QByteArray::fromHex(hex.toLatin1());
    }

    QByteArray certificates(const QString &key) const
    {
        const QString name = text(key);
        if (name.isEmpty())
            return {};
        // A copy of the settings elsewhere names a file beside the copy: the message gives the path that was tried.
        QFile file(QFileInfo(m_path).dir().absoluteFilePath(name));
        // Both failures below name the path that was tried. The texts go into a single arg call,
        // which replaces all places in one pass, so a "%1" inside a file name is left alone.
        const auto named = [&](const QString &trouble) {
            fail(key, QString("names \"%1\" for \"%2\", but %3 %4").arg(name, key, file.fileName(), trouble));
        };
        if (!file.open(QIODevice::ReadOnly))
            named("cannot be read: " + file.errorString());
        const QByteArray pem = file.readAll();
        // Looks only for the opening line of a certificate; the contents are not parsed here.
        if (!pem.contains("-----BEGIN CERTIFICATE-----"))
            named("holds no PEM certificate");
        return pem;
    }

    std::optional<int> figure(const QString &key) const
    {
        const Value found = value(key);
        // Null means no override, which differs from 0: that is refused as out of range.
        if (found.isNull())
            return std::nullopt;
        const int whole = found.toInt();
        // Comparing the integer with the original number catches fractions: no integer equals 2.5,
        // so that value is refused.
        if (!found.isNumber() || whole != found.toNumber() || whole < 1 || whole > MAX_PLATFORM_FIGURE)
            refuse(key, QString("a whole number from 1 to %1").arg(MAX_PLATFORM_FIGURE));
        return whole;
    }

    // An empty or null text means no override. The names are matched exactly, so "iOS" is refused.
    std::optional<OperatingSystem> operatingSystem(const QString &key) const
    {
        const QString name = text(key);
        if (name.isEmpty())
            return std::nullopt;
        if (name == "ios")
            return OperatingSystem::Ios;
        if (name == "android")
            return OperatingSystem::Android;
        if (name != "web")
            refuse(key, "web, ios or android");
        return OperatingSystem::Web;
    }

private:
    Value value(const QString &key) const
    {
        // Splits at the last dot: "trainingApp.name" gives the group "trainingApp" and the field
        // "name", while "serverUrls" has no group and is looked up in the root. The group is used
        // as one key, so only one level of nesting can be reached.
        const QString group = key.section('.', 0, -2);
        const Value parent = group.isEmpty() ? m_root : m_root[group];
        // A null group passes, so that the caller decides whether the key was required.
        if (!parent.isNull() && !parent.isRecord())
            refuse(group, "an object");
        return parent[key.section('.', -1)];
    }

    QString checkedUrl(const QString &key, const Value &address) const
    {
        const QString text = address.toString();
        const QUrl url(text, QUrl::StrictMode);
        // The type is tested as well as the text. StrictMode reports malformed addresses as
        // invalid instead of repairing them.
        if (!address.isString() || !url.isValid() || url.scheme() != "https" || url.host().isEmpty())
            refuse(key, "an https address");
        // The closing slash lets callers append a relative path directly, as
        // TRAINING_APP_REMOTE_PATH does.
        return text.endsWith('/') ? text : text + '/';
    }

    // Being noreturn, this lets the readers carry on after a failed check as if the value had the
    // right form.
    [[noreturn]] void refuse(const QString &key, const QString &expected) const
    {
        fail(key, QString("needs %1 for \"%2\"").arg(expected, key));
    }

    [[noreturn]] void fail(const QString &key, const QString &problem) const
    {
        throw SettingsError(m_path, key, problem);
    }

    QString m_path;
    Value m_root;
};

} // namespace

SettingsError::SettingsError(const QString &path, const QString &key, const QString &problem)
    : std::runtime_error(QString("The settings file %1 %2").arg(path, problem).toStdString())
    , m_path(path)
    , m_key(key)
    , m_problem(problem)
{
}

// Keys are read in this order, and the first bad one throws, so a file with several faults reports
// them one at a time.
AppSettings AppSettings::load(const QString &path)
{
    const SettingsReader reader(path);
    AppSettings settings;
    settings.serverUrls = reader.serverUrls("serverUrls");
    settings.wendrelServerUrl = reader.serverUrl("wendrelServerUrl");
    settings.mediaServerUrl = reader.serverUrl("mediaServerUrl");
    settings.certificateAuthority = reader.certificates("certificateAuthority");
    settings.trainingApp.name = reader.fileName("trainingApp.name");
    settings.trainingApp.mainClass = reader.text("trainingApp.mainClass");
    settings.trainingApp.sha256 = reader.sha256("trainingApp.sha256");
    settings.trainingApp.resourceStem = reader.text("trainingApp.resourceStem");
    settings.trainingApp.soundStem = reader.text("trainingApp.soundStem");
    settings.demo.userName = reader.text("demo.userName");
    settings.demo.password = reader.text("demo.password");
    settings.demo.accountSuffix = reader.text("demo.accountSuffix");
    settings.demo.accountTail = reader.text("demo.accountTail");
    settings.streaming.mediaHostLabel = reader.text("streaming.mediaHostLabel");
    settings.streaming.streamingHostLabel = reader.text("streaming.streamingHostLabel");
    settings.streaming.hostDomain = reader.text("streaming.hostDomain");
    settings.platform.os = reader.operatingSystem("platform.os");
    settings.platform.screenWidth = reader.figure("platform.screenWidth");
    settings.platform.screenHeight = reader.figure("platform.screenHeight");
    settings.platform.density = reader.figure("platform.density");
    return settings;
}

QString AppSettings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/pavlet/settings.json";
}
