#include "servers/Call.h"

namespace {

/// Everybody may see themselves; a coach also sees the trainees of the whole parent organisation.
Account &checked(const Account *user, Account *wanted)
{
    if (!wanted)
        throw Refusal{"No such user"};
    const bool coaches = user && user->role == Account::Coach && wanted->role == Account::Trainee
                         && user->clinic->parentName == wanted->clinic->parentName;
    if (wanted != user && !coaches)
        throw Refusal{"Access denied"};
    return *wanted;
}

Training &trainingOf(const Account &account)
{
    if (!account.training)
        throw Refusal{"No such training"};
    return *account.training;
}

} // namespace

Account &Call::account(const Value &roleId) const
{
    return checked(user, roleId.toNumber() == 0 ? user : world.account(roleId.toInt()));
}

Training &Call::trainingOfRole(const Value &roleId) const
{
    return trainingOf(account(roleId));
}

Training &Call::trainingNamed(const Value &userName) const
{
    return trainingOf(checked(user, world.accountsNamed(userName.toString()).value(0)));
}
