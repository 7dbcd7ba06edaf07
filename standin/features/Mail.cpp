// Everything that is e-mailed. No mail leaves the stand-in: it checks what it is given and answers with a code.

#include "base/util/StringUtil.h"
#include "servers/Services.h"

#include <algorithm>

namespace {

constexpr int INVALID_ADDRESS = 102;

/// An address at a domain that is reserved for bad examples is refused, so that a refusal can be tried by hand.
Value mailTo(const ValueList &addresses)
{
    const auto isReachable = [](const Value &address) {
        return StringUtil::isValidEmail(address.toString()) && !address.toString().trimmed().endsWith(".test");
    };
    return !addresses.isEmpty() && std::ranges::all_of(addresses, isReachable) ? DONE : INVALID_ADDRESS;
}

Value mailAbout(const Call &call, const Value &trainee, const Value &addresses)
{
    call.trainingNamed(trainee);
    return mailTo(addresses.list());
}

Value mailResource(const Call &call)
{
    if (mailTo(call.args["emailAddresses"].list()) != Value(DONE))
        throw Refusal{"An address is not valid"};
    return Record();
}

void serve(Services &services)
{
    using enum Services::Access;
    services.addMethod("get_user_details_pdf", Coach,
                       [](const Call &call) { return mailAbout(call, call.arg(1)["userName"], call.arg(2)); });
    services.addMethod("get_training_plan_pdf", User,
                       [](const Call &call) { return mailAbout(call, call.arg(1), call.arg(3)); });
    services.addMethod("get_progress_report_pdf", User,
                       [](const Call &call) { return mailAbout(call, call.arg(1), call.arg(2)); });
    services.addMethod("send_email", User, [](const Call &call) { return mailTo(call.arg(1).list()); });
    services.addMethod("send_contact_form", User, [](const Call &call) { return mailTo({call.arg(3)}); });
    services.addResourcePath("emailresource/", mailResource);
}

const Feature feature(serve);

} // namespace
