// The launch record, and the substitute for the training module, which is built from standin/module.

#include "servers/Services.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// Names the built-in resource, the served file and the entry in the settings, which therefore
// change together.
constexpr QLatin1StringView MODULE_NAME{"training.rcc"};

Value getInitialTrainingData(const Call &call)
{
    // Roles without a training have a null pointer here, which the lines below would follow.
    if (!call.user->training)
        throw Refusal{"This role has no training"};
    return Record{{"programType", call.user->training->edition().code},
                  {"noltServerUrl", "https://training.example.org/Default.aspx"},
                  {"wexoUrls", "https://exercises.example.org/"}};
}

void serve(Services &services)
{
    QFile file(":/module/" + MODULE_NAME);
    // Stops the whole program at the start, rather than offering a module that cannot be read.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The training module is not built in");
    const QByteArray module = file.readAll();
    // Taken from the very bytes that are served below, so a rebuilt module needs no change to the
    // digest by hand.
    const QByteArray digest = QCryptographicHash::hash(module, QCryptographicHash::Sha256).toHex();

    services.addMediaFile("/tablet/android/v4_6_3/" + MODULE_NAME, "application/octet-stream", module);
    services.addSetting("trainingApp",
                        Record{{"name", MODULE_NAME}, {"mainClass", "TrainingApp"}, {"sha256", QString(digest)}});
    services.addMethod("get_initial_training_data", Services::Access::User, getInitialTrainingData);
    services.addMethod("get_redirect_url", Services::Access::Open, [](const Call &call) { return call.arg(3); });
}

const Feature feature(serve);

} // namespace
