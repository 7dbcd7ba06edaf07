// The two side roads of the login screen: a forgotten password, and the list of test servers.

#include "servers/Services.h"

namespace {

enum ResetResult {
    Sent = 101,
    UserNotFound = 102,
    WrongRole = 103,
    OnlyThroughCoach = 104,
    AddressNeeded = 105,
    StoredAddressInvalid = 106,
    AddressesDiffer = 107,
};

/// A coach proves who they are by their address; a trainee's new password goes to the coach.
ResetResult resultFor(const Account &account, const QString &email, bool throughCoach)
{
    if (account.systems.isEmpty())
        return WrongRole;
    if (account.role == Account::Trainee)
        return throughCoach ? Sent : OnlyThroughCoach;
    if (account.refusalCode != 0)
        return StoredAddressInvalid;
    if (email.isEmpty())
        return AddressNeeded;
    return email.compare(account.email, Qt::CaseInsensitive) == 0 ? Sent : AddressesDiffer;
}

/// No mail leaves this machine, so the password stays what it was.
Value resetCredentials(const Call &call)
{
    const Account *account = call.world.accountsNamed(call.arg(0).toString()).value(0);
    if (!account)
        return Record{{"result", UserNotFound}};
    return Record{{"result", resultFor(*account, call.arg(2).toString(), call.arg(3).toBool())},
                  {"roletype", account->role},
                  {"parentContactname", account->training ? account->training->coach->name : QString()}};
}

void serve(Services &services)
{
    services.addMethod("forgot_credentials_reset_credentials", Services::Access::Open, resetCredentials);
    services.addMethod("get_nolt_servers_for_testing", Services::Access::Open, [](const Call &) {
        return QStringList{"test1.aldova.example", "test2.aldova.example", "staging.aldova.example"};
    });
}

const Feature feature(serve);

} // namespace
