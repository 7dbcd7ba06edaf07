// The creation of a training ID, which uses up one of the clinic's.

#include "servers/Services.h"

namespace {

Value startNewTraining(const Call &call)
{
    const Product *product = Catalogue::product(call.arg(1).toInt());
    const QDate birthDate(call.arg(3).toInt(), call.arg(4).toInt(), 1);
    if (!product || !birthDate.isValid())
        throw Refusal{"No such product or date of birth"};
    Clinic &clinic = *call.user->clinic;
    if (clinic.idsLeft <= 0)
        throw Refusal{"The clinic has no IDs left"};

    --clinic.idsLeft;
    Training &training = call.world.addTraining(*call.user, *product);
    training.sessionsPerWeek = call.arg(6).toInt();
    Account &trainee = *training.trainee;
    trainee.birthDate = birthDate;
    trainee.sex = call.arg(5).toString().toLower();
    trainee.timeZone = call.arg(9).toInt();
    trainee.language = call.user->language;
    return Record{{"username", trainee.userName},
                  {"password", trainee.password},
                  {"roleid", trainee.roleId},
                  {"treatmentid", training.treatmentId},
                  {"productid", QString::number(product->edition->programVersion)}};
}

void serve(Services &services)
{
    services.addMethod("start_new_training", Services::Access::Coach, startNewTraining);
}

const Feature feature(serve);

} // namespace
