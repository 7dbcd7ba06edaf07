#include "base/reflections/Json.h"
#include "base/storage/FileUtil.h"
#include "http/Certificates.h"
#include "servers/Servers.h"
#include "servers/Services.h"
#include "world/Samples.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QTextStream>

#include <stdexcept>

namespace {

int countOption(const QCommandLineParser &parser, const QString &name)
{
    bool isNumber = false;
    const int number = parser.value(name).toInt(&isNumber);
    if (!isNumber || number < 0)
        throw std::runtime_error("--" + name.toStdString() + " needs a whole number");
    return number;
}

void writeSettings(const QDir &dir, const Servers &servers, const Services &services)
{
    const QString path = dir.absoluteFilePath("settings.json");
    Record settings = servers.addresses();
    // In full, so that a copy of the settings elsewhere still finds it.
    settings.set("certificateAuthority", dir.absoluteFilePath(Certificates::AUTHORITY_FILE));
    for (const auto &[key, value] : services.settings())
        settings.set(key, value);
    if (const auto problem = FileUtil::replaceFile(path, QJsonDocument::fromJson(Json::stringify(settings)).toJson()))
        throw std::runtime_error(QString("Cannot write %1: %2").arg(path, *problem).toStdString());
}

/// Whoever started the stand-in waits for the last line.
void printWelcome(const World &world, const QString &settingsPath)
{
    QTextStream out(stdout);
    out << "Sample accounts (user name, password):\n";
    for (const Account &account : world.accounts()) {
        if (!account.purpose.isEmpty())
            out << "  " << account.userName.leftJustified(12) << account.password.leftJustified(10) << account.purpose
                << '\n';
    }
    out << "Ready: pavlet --settings " << settingsPath << Qt::endl;
}

int run(const QCommandLineParser &parser)
{
    const QDir dir(parser.value("dir"));
    if (!parser.isSet("dir") || !dir.mkpath("."))
        throw std::runtime_error("--dir needs a folder that can be written to");
    const QDate today =
        parser.isSet("today") ? QDate::fromString(parser.value("today"), Qt::ISODate) : QDate::currentDate();
    if (!today.isValid())
        throw std::runtime_error("--today needs a date such as 2024-03-31");

    World world(countOption(parser, "seed"), today);
    Samples::populate(world, countOption(parser, "trainings"));
    const Services services(world);
    Servers servers(services, Certificates::serverIdentity(dir));

    writeSettings(dir, servers, services);
    printWelcome(world, dir.absoluteFilePath("settings.json"));
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the programme's servers on this machine, with sample data.");
    parser.addHelpOption();
    parser.addOptions({
        {"dir", "The folder for settings.json and the certificates.", "DIR"},
        {"trainings", "The number of sample trainings (60).", "N", "60"},
        {"seed", "Another number gives other sample data (1).", "N", "1"},
        {"today", "The day that the sample data leads up to (today).", "YYYY-MM-DD"},
    });
    parser.process(app);

    try {
        return run(parser);
    } catch (const std::runtime_error &error) {
        QTextStream(stderr) << "pavlet-standin: " << error.what() << Qt::endl;
        return 2;
    }
}
