/*
 * Fills a World with clinics, coaches and trainees, so that the different statuses and login cases
 * can be tried. populate() first makes the clinics and coaches, since a training needs a coach,
 * then the named accounts, then anonymous trainings up to the wanted number, and last the
 * demonstration accounts. train() gives a training its status and dates, counted back from a day
 * near the world's today; History later derives what was done on them. The references World
 * returns are kept while more accounts are added, so they must stay valid.
 */
#include "world/Samples.h"

#include "world/Dice.h"
#include "world/World.h"

#include <QMap>

#include <array>

namespace {

/// Lays the trained days out backwards from the latest one, on the trainee's weekdays.
void train(Training &training, Training::Status status, int days, QDate latest)
{
    // A sessionsPerWeek without an entry here yields an empty list, and then every date has only
    // the 0.06 chance.
    static const QMap<int, QList<int>> weekdays{{3, {1, 3, 5}}, {4, {1, 2, 4, 5}}, {5, {1, 2, 3, 4, 5}}};
    const QList<int> usualDays = weekdays[training.sessionsPerWeek];
    Dice dice{training.seed};

    training.status = status;
    QDate date = latest;
    for (; training.trainedDays() < days; date = date.addDays(-1)) {
        if (!dice.chance(usualDays.contains(date.dayOfWeek()) ? 0.92 : 0.06))
            continue;
        training.trainedDates.prepend(date);
        // Two of three seeds put the sixth and seventh days from the end on one date, which
        // History takes as a missed day caught up. The test for more than 6 days keeps a training
        // of exactly 6 from getting a seventh.
        const bool caughtUp = training.trainedDays() == 6 && days > 6 && training.seed % 3 != 0;
        if (caughtUp)
            training.trainedDates.prepend(date);
    }
    // The loop has already stepped one day past the earliest trained date, so the training is
    // created 2 to 7 days before it. With no trained days it is 1 to 6 days before `latest`.
    training.created = date.addDays(-dice.whole(1, 6));
}

/// Statuses come round in a fixed order, so that even a short list has them all.
void addAnonymousTraining(World &world, Account &coach, int number)
{
    using enum Training::Status;
    // The 13 statuses, 8 products and 11 places in the rota of populate() share no common factor,
    // so a combination of the three comes back only after 1144 trainings.
    static constexpr std::array statuses{Started,  Advanced,  Completed, Started,    Extended, Canceled,
                                         Started,  Completed, Advanced,  NotStarted, Started,  ExtensionCompleted,
                                         Completed};
    Dice dice{world.seed(), number, 0};
    Training &training = world.addTraining(coach, Catalogue::PRODUCTS[number % Catalogue::PRODUCTS.size()]);
    training.trainee->password = Samples::PASSWORD;
    if (&training.edition() != &Catalogue::VN)
        training.sessionsPerWeek = dice.pick(std::array{3, 4, 5, 5});

    const Training::Status status = statuses[number % statuses.size()];
    const int days = training.product->days;
    const QDate recently = world.today().addDays(-dice.whole(1, 3));
    const QDate earlier = world.today().addDays(-dice.whole(4, 110));
    // Has to be set before the switch, where daysInPlan() is to take the extension into account.
    if (status == Extended || status == ExtensionCompleted)
        training.extensionDays = Catalogue::EXTENSION_PLANS.first().days;

    switch (status) {
    case Started:
        // Started ends where Advanced begins, at four fifths of the plan: for 25 days, 2 to 19
        // here and 20 to 24 below.
        return train(training, status, dice.whole(2, days * 4 / 5 - 1), recently);
    case Advanced:
        return train(training, status, dice.whole(days * 4 / 5, days - 1), recently);
    case Extended:
        return train(training, status, dice.whole(days + 1, training.daysInPlan() - 1), recently);
    case Completed:
    case ExtensionCompleted:
        return train(training, status, training.daysInPlan(), earlier);
    case Canceled:
        return train(training, status, dice.whole(1, 9), earlier);
    // ExtendedPlus is not in the table above, so only NotStarted gets here. With 0 days, train()
    // sets just the status and the creation date.
    case NotStarted:
    case ExtendedPlus:
        return train(training, status, 0, recently);
    }
}

Account &introduce(Account &account, const QString &purpose)
{
    account.password = Samples::PASSWORD;
    account.purpose = purpose;
    return account;
}

void addNamedTrainees(World &world, Account &coach)
{
    const auto add = [&](const QString &userName, const QString &name, int templateId, Training::Status status,
                         int days, const QString &purpose) -> Account & {
        // The template must be in the catalogue, because product() returns null for an unknown one
        // and the result is used unchecked.
        Training &training = world.addTraining(coach, *Catalogue::product(templateId), userName);
        train(training, status, days, world.today().addDays(-1));
        training.trainee->name = name;
        return introduce(*training.trainee, purpose);
    };
    using enum Training::Status;

    // Status and days are passed separately and have to be kept in agreement by hand: template
    // 2950 runs for 25 days, so 21 belongs to Advanced.
    add("trainee", "Robin Ek", 2950, Advanced, 21, "a trainee on day 21 of 25");
    add("graduate", "Kim Ahlgren", 3035, Completed, 30, "a trainee who has completed the training");
    add("questions", "Noa Falk", 2935, NotStarted, 0, "a trainee with a questionnaire due").training->questionnaireDue =
        true;
    add("newtrainee", "Sam Holt", 2925, NotStarted, 0, "a trainee's first login").language = "";
    add("trainonly", "Billie Strand", 3115, Started, 8, "a trainee who may only train").systems = {
        Account::TrainingModule};
    add("nzvo", "Alex Moreau", 3525, Started, 12, "a trainee of the NZVO edition");

    // The account can be const because only the Training it points to is changed.
    const auto withQuestionnaireDue = [](const Account &account) { account.training->questionnaireDue = true; };
    withQuestionnaireDue(add("sliders", "Eli Norberg", 3025, NotStarted, 0, "a questionnaire with sliders is due"));
    withQuestionnaireDue(add("halfway", "Mika Roos", 2935, Started, 15, "a mid-training questionnaire is due"));
    withQuestionnaireDue(add("finished", "Toni Berg", 3050, Completed, 25, "the last questionnaire is due"));
}

void addNamedCoaches(World &world, Clinic &clinic)
{
    const auto add = [&](const QString &userName, const QString &name, const QString &purpose) -> Account & {
        return introduce(world.addCoach(clinic, userName, name), purpose);
    };

    add("newcoach", "Ida Palmer", "a coach's first login").language = "";
    // Assigning replaces the whole list, so whatever settings addCoach() gave are gone.
    add("student", "Leo Marsh", "may only use the resource centre").settings = {Account::Panel,
                                                                                Account::ResourceCentreOnly};
    add("message", "Nina Castell", "gets a message, then goes on").message = Account::Message::ThenContinue;
    add("suspended", "Oscar Reed", "gets a message, then is logged out").message = Account::Message::ThenLogOut;
    add("noaccess", "Paula Winter", "may open nothing").systems.clear();
    add("expired", "Rita Stone", "is refused with code 103").refusalCode = 103;
    add("refused", "Simon Vale", "is refused with code 106").refusalCode = 106;
    add("online", "Tess Norell", "is refused with code 107").refusalCode = 107;
    add("badtoken", "Victor Lowe", "is refused with code 108").refusalCode = 108;
}

/// They belong to an organisation of their own, so that no coach finds them in a list.
void addDemonstrationAccounts(World &world)
{
    Account &host = world.addCoach(world.addClinic("Demonstrations", "Aldova", 0), "aldova", "Aldova");
    const auto add = [&](const QString &userName, const QString &password, const Product &product) {
        // train() is not called, so these trainings keep the status and dates that addTraining()
        // gave them.
        Account &account = *world.addTraining(host, product, userName).trainee;
        account.password = password;
        account.systems = {Account::TrainingModule};
        account.purpose = "demonstration of " + product.edition->code;
    };

    add(Samples::DEMO_USER_NAME, Samples::DEMO_PASSWORD, Catalogue::PRODUCTS.first());
    for (const int templateId : {2925, 3025, 3115}) {
        const Product &product = *Catalogue::product(templateId);
        // Serves as both user name and password; the edition's code in front keeps the three
        // accounts apart.
        const QString name = product.edition->code + Samples::DEMO_SUFFIX + Samples::DEMO_TAIL;
        add(name, name, product);
    }
}

} // namespace

void Samples::populate(World &world, int trainings)
{
    Clinic &northgate = world.addClinic("Northgate Clinic", "Brightwater Health", 25);
    Clinic &lakeside = world.addClinic("Lakeside Learning Centre", "Brightwater Health", 1);
    Clinic &solvik = world.addClinic("Solvik School", "Solvik Municipality", 0);

    Account &coach = introduce(world.addCoach(northgate, "coach", "Maria Lindqvist"), "a coach");
    Account &colleague = introduce(world.addCoach(northgate, "colleague", "Daniel Okafor"), {});
    Account &roamer =
        introduce(world.addCoach(northgate, "twoclinics", "Hannah Weiss"), "a coach of two organisations");
    // The same user name in a second clinic makes this another account of the same person. Its
    // purpose is empty, so the login is printed only once.
    Account &roamerAtLakeside = introduce(world.addCoach(lakeside, roamer.userName, roamer.name), {});
    Account &neighbour = introduce(world.addCoach(lakeside, "lakeside", "Priya Raman"), {});
    Account &swede =
        introduce(world.addCoach(solvik, "svensk", "Erik Sandell"), "a Swedish-speaking coach with no IDs left");
    swede.language = "sv-SE";

    addNamedTrainees(world, coach);
    addNamedCoaches(world, northgate);

    const std::array rota{&coach, &colleague, &coach, &roamer,           &coach, &neighbour,
                          &coach, &colleague, &coach, &roamerAtLakeside, &swede};
    // The nine named trainees count towards the total: asked for 30, an empty world gets 21
    // anonymous trainings, numbered 0 to 20, and asked for 9 or fewer it gets none. The
    // demonstrations are added afterwards and come on top.
    for (int number = 0; std::ssize(world.trainings()) < trainings; ++number)
        addAnonymousTraining(world, *rota[number % rota.size()], number);

    addDemonstrationAccounts(world);
}
