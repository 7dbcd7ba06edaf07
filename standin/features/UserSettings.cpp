// The settings that the server keeps for a role: the caller's own, or those of a coach's trainee.

#include "servers/Services.h"

namespace {

Value getUserSettings(const Call &call)
{
    const Account &account = call.account(call.arg(1));
    return Record{{"name", account.name},
                  {"username", account.userName},
                  {"emailaddress", account.email},
                  {"sex", account.sex},
                  {"timezone", account.timeZone},
                  {"birthdatestring", account.birthDate.toString(Qt::ISODate)},
                  {"languagecode", account.language}};
}

/// Every setter takes the token, the role id and the new value.
Services::Handler textSetter(QString Account::*field)
{
    return [field](const Call &call) {
        call.account(call.arg(1)).*field = call.arg(2).toString();
        return DONE;
    };
}

Value setTimeZone(const Call &call)
{
    const int zone = call.arg(2).toInt();
    if (zone < -12 || zone > 13)
        throw Refusal{"No such time zone"};
    call.account(call.arg(1)).timeZone = zone;
    return DONE;
}

/// A person has one password for all of their organisations.
Value setPassword(const Call &call)
{
    const QString password = call.arg(2).toString();
    if (password.isEmpty())
        throw Refusal{"The password is empty"};
    for (Account *account : call.world.accountsNamed(call.account(call.arg(1)).userName))
        account->password = password;
    return DONE;
}

void serve(Services &services)
{
    using enum Services::Access;
    services.addMethod("get_user_settings", User, getUserSettings);
    services.addMethod("set_role_name", User, textSetter(&Account::name));
    services.addMethod("set_role_email", User, textSetter(&Account::email));
    services.addMethod("set_role_languagecode", User, textSetter(&Account::language));
    services.addMethod("set_role_time_zone", User, setTimeZone);
    services.addMethod("set_role_password", User, setPassword);
}

const Feature feature(serve);

} // namespace
