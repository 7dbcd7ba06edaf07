/*
 * Builds the in-memory world and hands out login tokens. Coaches and trainees both pass through
 * one private function, which numbers the account and enters it in the lookup tables; a training
 * then ties trainee, coach and product together by pointers. These pointers hold because a deque
 * that grows only at its end never moves its elements. Random details are rolled with dice made
 * from the world's seed and a number of the record's own.
 */
#include "world/World.h"

#include "world/Dice.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

constexpr int FIRST_CLINIC_ID = 101;
constexpr int FIRST_ROLE_ID = 1001;
constexpr int FIRST_TREATMENT_ID = 70001;
constexpr int FIRST_TRAINING_NUMBER = 20400;

QString inventPassword(Dice &dice)
{
    static const QStringList words{"birch", "cloud", "heron", "maple", "pearl", "river", "tulip"};
    const QString word = dice.pick(words);
    return word + QString::number(dice.whole(100, 999));
}

} // namespace

World::World(int seed, QDate today)
    : m_seed(seed)
    , m_today(today)
{
}

Clinic &World::addClinic(const QString &name, const QString &parentName, int idsLeft)
{
    return m_clinics.emplace_back(
        Clinic{FIRST_CLINIC_ID + static_cast<int>(m_clinics.size()), name, parentName, idsLeft});
}

Account &World::addCoach(Clinic &clinic, const QString &userName, const QString &name)
{
    Account &coach = addAccount(Account::Coach, clinic, userName);
    coach.name = name;
    coach.email = name.toLower().replace(u' ', u'.') + "@example.org";
    coach.settings = {Account::Panel, Account::NewIds, Account::Reports, Account::FirstLoginTour};
    coach.systems = {Account::AdministrationPanel};
    return coach;
}

Training &World::addTraining(Account &coach, const Product &product, const QString &userName)
{
    const int number = static_cast<int>(m_trainings.size());
    Dice dice{m_seed, number};
    // Each training has a block of seven numbers: the first gets 20400 to 20406, the second 20407
    // to 20413. The IDs therefore differ whatever the dice say.
    const QString id = u'u' + QString::number(FIRST_TRAINING_NUMBER + number * 7 + dice.whole(0, 6));
    const int age = dice.whole(product.edition->youngest, product.edition->oldest);

    Account &trainee = addAccount(Account::Trainee, *coach.clinic, userName.isEmpty() ? id : userName);
    trainee.name = trainee.userName;
    trainee.sex = dice.chance(0.5) ? "m" : "f";
    // Going back 6 to 11 months from the first of this month keeps the trainee at exactly `age`
    // today. In May 2024 an age of 10 gives a birth date from June to November 2013.
    trainee.birthDate = QDate(m_today.year() - age, m_today.month(), 1).addMonths(-dice.whole(6, 11));
    trainee.settings = {Account::Panel, Account::FirstLoginTour, Account::ResourceCentre};
    trainee.systems = {Account::TrainingModule, Account::AdministrationPanel};

    Training &training = m_trainings.emplace_back();
    training.treatmentId = FIRST_TREATMENT_ID + number;
    training.seed = dice.whole(0, 1'000'000'000);
    training.trainee = &trainee;
    training.coach = &coach;
    training.product = &product;
    training.created = m_today;
    // The start rises with age up to 25 and is level after that: about 71 at 10 and 88 at 25, give
    // or take 9.
    training.firstIndex = 30 + 18 * std::log(std::min(age, 25)) + dice.real(-9, 9);
    training.indexGain = dice.real(14, 38);
    training.zrtAddUp = training.offersZrtAddUp();
    trainee.training = &training;
    return training;
}

QString World::logIn(Account &account)
{
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    m_byToken.insert(token, &account);
    return token;
}

Account &World::addAccount(Account::Role role, Clinic &clinic, const QString &userName)
{
    Account &account = m_accounts.emplace_back();
    account.roleId = FIRST_ROLE_ID + static_cast<int>(m_byRoleId.size());
    // Role IDs are negated because trainings use the numbers from 0 upwards, so the two never
    // share dice.
    Dice dice{m_seed, -account.roleId};
    account.role = role;
    account.clinic = &clinic;
    account.userName = userName;
    account.password = inventPassword(dice);
    account.language = "en-US";
    m_byRoleId.insert(account.roleId, &account);
    // The key is in lower case to match `accountsNamed`. Accounts with the same name are all kept,
    // in the order they were added.
    m_byName[userName.toLower()].append(&account);
    return account;
}
