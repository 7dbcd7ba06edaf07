#pragma once

#include "world/Account.h"
#include "world/Training.h"

#include <QDate>
#include <QHash>

#include <deque>

/// Everything that the servers know: clinics, accounts, trainings and who is logged in. It lives in memory only.
/// Nothing is ever removed, so pointers into it stay valid.
class World
{
public:
    World(int seed, QDate today);
    Q_DISABLE_COPY_MOVE(World)

    int seed() const { return m_seed; }
    QDate today() const { return m_today; }
    /// The address of the media server, ending in "/"; set once the servers listen.
    const QString &mediaUrl() const { return m_mediaUrl; }
    void setMediaUrl(const QString &url) { m_mediaUrl = url; }

    const std::deque<Clinic> &clinics() const { return m_clinics; }
    const std::deque<Account> &accounts() const { return m_accounts; }
    const std::deque<Training> &trainings() const { return m_trainings; }

    Clinic &addClinic(const QString &name, const QString &parentName, int idsLeft);
    Account &addCoach(Clinic &clinic, const QString &userName, const QString &name);
    /// A training that was created today and has not started, with its trainee. Without a user name it gets an ID.
    Training &addTraining(Account &coach, const Product &product, const QString &userName = {});

    /// Null for an unknown role id.
    Account *account(int roleId) const { return m_byRoleId.value(roleId); }
    /// The accounts under a user name, whatever its letter case.
    QList<Account *> accountsNamed(const QString &userName) const { return m_byName.value(userName.toLower()); }

    /// Hands out a new token; earlier ones stay valid.
    QString logIn(Account &account);
    /// Null for a token that was never handed out.
    Account *holderOf(const QString &token) const { return m_byToken.value(token); }

private:
    Account &addAccount(Account::Role role, Clinic &clinic, const QString &userName);

    int m_seed;
    QDate m_today;
    QString m_mediaUrl;
    std::deque<Clinic> m_clinics;
    std::deque<Account> m_accounts;
    std::deque<Training> m_trainings;
    QHash<int, Account *> m_byRoleId;
    QHash<QString, QList<Account *>> m_byName;
    QHash<QString, Account *> m_byToken;
};
