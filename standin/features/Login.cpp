// Logging in, and the files that the app fetches before it.

#include "base/consts/AppConsts.h"
#include "base/reflections/Json.h"
#include "servers/Services.h"
#include "world/Samples.h"

namespace {

// The codes that this file decides on itself; an account's own refusalCode can also go out as
// loginCode.
enum LoginCode {
    Success = 101,
    UnknownAccount = 102,
    WrongPassword = 104,
    SeveralOrganisations = 105,
    NoUserName = 109,
    NoPassword = 110,
    NoUserNameNorPassword = 111,
};

// The info stays null except on success, where it is the user record, and for several
// organisations, where it is their list.
Record loginAnswer(int code, const Value &info = nullptr)
{
    return {{"loginCode", code}, {"loginInfo", info}};
}

Record initOptionsOf(const Account &account)
{
    Record options{{"accessToSystems", ValueList(account.systems.begin(), account.systems.end())}};
    if (account.message != Account::Message::None) {
        options.set("message",
                    Record{{"heading", "Your agreement"}, {"messageText", "Your agreement needs renewing."}});
        // True only for ThenContinue; with no message at all, both this field and the message are
        // absent.
        options.set("continueAfterMessage", account.message == Account::Message::ThenContinue);
    }
    return options;
}

// Building this record is what logs the user in, as world.logIn() supplies its token. It should
// therefore be called only once every check has passed.
Record userRecordOf(Account &account, World &world)
{
    Record user{{"token", world.logIn(account)},
                {"roleType", account.role},
                {"roleId", account.roleId},
                {"userName", account.userName},
                {"name", account.name},
                {"email", account.email},
                {"parentOrgName", account.clinic->name},
                {"langCode", account.language},
                {"timeZoneId", account.timeZone},
                {"programversion", 0},
                {"initOptions", initOptionsOf(account)},
                {"pavletSettings", ValueList(account.settings.begin(), account.settings.end())},
                {"pavletMaterialItems", ValueList()}};
    // For a trainee the coach's name replaces the clinic's as parentOrgName, and the edition's
    // version replaces the 0 set above. The other fields are added only here, so records of other
    // roles lack them.
    if (const Training *training = account.training) {
        user.set("parentOrgName", training->coach->name);
        user.set("programversion", training->edition().programVersion);
        user.set("templateId", training->product->templateId);
        user.set("sex", account.sex);
        user.set("age", QString::number(account.ageOn(world.today())));
        user.set("birthdate", onTheWire(account.birthDate));
        user.set("questionnaireStatus", training->questionnaireDue ? 1 : 0);
        // A whole percentage, multiplied before it is divided: 7 days of 25 give 700 / 25 = 28,
        // whereas 7 / 25 would already be 0.
        user.set("trainingProgress", training->trainedDays() * 100 / training->daysInPlan());
    }
    return user;
}

// The choices offered when a user name fits several accounts. The roleid of the chosen one comes
// back as argument 3 of get_login_info.
ValueList organisationsOf(const QList<Account *> &accounts)
{
    ValueList organisations;
    for (const Account *account : accounts) {
        organisations.append(Record{
            {"roleid", account->roleId}, {"name", account->clinic->name}, {"parentname", account->clinic->parentName}});
    }
    return organisations;
}

Value getLoginInfo(const Call &call)
{
    const QString userName = call.arg(1).toString();
    const QString password = call.arg(2).toString();
    const int roleId = call.arg(3).toInt();
    // Missing input is answered before any account is looked up, with separate codes for the name,
    // the password and both.
    if (userName.isEmpty())
        return loginAnswer(password.isEmpty() ? NoUserNameNorPassword : NoUserName);
    if (password.isEmpty())
        return loginAnswer(NoPassword);

    QList<Account *> accounts = call.world.accountsNamed(userName);
    // A role id of 0 means that none was chosen and keeps all the accounts of that name; any other
    // leaves just the matching role.
    accounts.removeIf([roleId](const Account *account) { return roleId != 0 && account->roleId != roleId; });
    if (accounts.isEmpty())
        return loginAnswer(UnknownAccount);

    // The first of the remaining accounts is the one whose password and refusal code are checked.
    // The list is not empty at this point.
    Account &account = *accounts.first();
    if (password != account.password)
        return loginAnswer(WrongPassword);
    if (account.refusalCode != 0)
        return loginAnswer(account.refusalCode);
    // Comes after the password check, so the organisations are listed only to a caller who gave
    // the password. A second call with a role id narrows the list to one account and goes on to
    // the login.
    if (accounts.size() > 1)
        return loginAnswer(SeveralOrganisations, organisationsOf(accounts));
    return loginAnswer(Success, userRecordOf(account, call.world));
}

/// Switched off, but complete, as a pattern for scripts.
Record loginNotice(QDate today)
{
    const auto noonOf = [](QDate date) { return date.toString("yyyy/MM/dd") + " 12:00:00 UTC"; };
    // The period runs from noon two days before the given date to noon two days after it, so the
    // notice would be current as soon as "active" is true.
    return {{"active", false},
            {"type", "nonblocking"},
            {"header", "Planned maintenance"},
            {"body", "Pavlet will be unavailable for about an hour on Sunday morning."},
            {"startUTC", noonOf(today.addDays(-2))},
            {"endUTC", noonOf(today.addDays(2))},
            {"platforms", QStringList{"ios", "android", "web"}}};
}

void serve(Services &services)
{
    services.addMethod("get_login_info", Services::Access::Open, getLoginInfo);

    services.addMediaFile("/crossdomain.xml", "text/xml", "<?xml version=\"1.0\"?>\n<cross-domain-policy/>\n");
    // The lowest version allowed is the app's own constant, so an app built with the same value is
    // never told to update.
    services.addMediaFile("/clientsettings.json", "application/json",
                          Json::stringify(Record{{"minimumClientVersionRequired", AppConsts::APP_VERSION}}));
    // The text is made once, when the services are set up, so its dates do not move on while the
    // server runs.
    services.addMediaFile("/alertbeforelogin.json", "application/json",
                          Json::stringify(loginNotice(services.world().today())));

    services.addSetting("demo", Record{{"userName", Samples::DEMO_USER_NAME},
                                       {"password", Samples::DEMO_PASSWORD},
                                       {"accountSuffix", Samples::DEMO_SUFFIX},
                                       {"accountTail", Samples::DEMO_TAIL}});
}

const Feature feature(serve);

} // namespace
