// The reports: the tree of an organisation's clinics, coaches and trainings, with their figures for a period. The
// figures come from the same trainings as the lists and the training details, so they agree.

#include "servers/Services.h"
#include "world/History.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

/// The first and the last day of a period, in the app's local time.
struct Period
{
    QDate first;
    QDate last;

    bool contains(QDate day) const { return first <= day && day <= last; }
};

Period periodOf(const Call &call, int startArg)
{
    const QDateTime start = call.arg(startArg).toDate();
    const QDateTime end = call.arg(startArg + 1).toDate();
    if (!start.isValid() || !end.isValid())
        throw Refusal{"A report needs a period"};
    return {start.toLocalTime().date(), end.toLocalTime().date()};
}

// Cells and grids as the app reads them.

struct Column
{
    const char *strcode;
    const char *format = "{0}";
    bool hidden = false;
};

Record cell(QStringList values = {})
{
    return {{"color", 0}, {"values", values}};
}

Record cell(double value)
{
    return cell(QStringList{QString::number(value, 'g', 10)});
}

Record grid(const QList<Column> &columns, const ValueList &rows)
{
    ValueList header;
    for (const Column &column : columns)
        header.append(
            Record{{"strcode", column.strcode}, {"stringutilformat", column.format}, {"hidden", column.hidden}});
    return {{"header", header}, {"data", rows}};
}

// What a set of trainings did in a period.

struct Figures
{
    int trainings = 0;
    int active = 0; ///< Trained at least once in the period.
    int completed = 0;
    int trainedDays = 0;
    double plannedDays = 0;
    double gainSum = 0;
    int started = 0;

    void add(const Training &training, const Period &period, QDate today)
    {
        ++trainings;
        completed += training.isCompleted() ? 1 : 0;
        const int inPeriod =
            int(std::ranges::count_if(training.trainedDates, [&](QDate day) { return period.contains(day); }));
        trainedDays += inPeriod;
        active += inPeriod > 0 ? 1 : 0;
        plannedDays += plannedIn(training, period, today);
        if (training.trainedDays() > 0) {
            ++started;
            gainSum += History::maxIndex(training) - History::startIndex(training);
        }
    }

    void add(const Figures &other)
    {
        trainings += other.trainings;
        active += other.active;
        completed += other.completed;
        trainedDays += other.trainedDays;
        plannedDays += other.plannedDays;
        gainSum += other.gainSum;
        started += other.started;
    }

    /// The days that its plan asked for in the period, while it ran.
    static double plannedIn(const Training &training, const Period &period, QDate today)
    {
        if (training.trainedDays() == 0 || training.isCanceled())
            return 0;
        const QDate from = std::max(training.startDate(), period.first);
        const QDate to = std::min(training.isOngoing() ? today : training.latestDate(), period.last);
        return from > to ? 0 : (from.daysTo(to) + 1) * training.sessionsPerWeek / 7.0;
    }

    Record gain() const { return started ? cell(gainSum / started) : cell(); }
    Record compliance() const
    {
        return plannedDays > 0 ? cell(std::min(100.0, 100 * trainedDays / plannedDays)) : cell();
    }
};

const QList<Column> &nodeColumns(const char *nameColumn)
{
    static std::map<QString, QList<Column>> tables;
    QList<Column> &columns = tables[nameColumn];
    if (columns.isEmpty()) {
        columns = {{"TrendsRoleId", "{0}", true},
                   {nameColumn},
                   {"TrendsColHeadCoaches"},
                   {"TrendsColHeadTrainings"},
                   {"TrendsColHeadActive"},
                   {"TrendsColHeadCompleted"},
                   {"TrendsColHeadTrainedDays"},
                   {"TrendsColHeadIndexImprovement"},
                   {"TrendsColHeadCompliance", "{0}%"}};
    }
    return columns;
}

const QList<Column> &coachColumns()
{
    static const QList<Column> columns{
        {"TrendsRoleId", "{0}", true}, {"TrendsCoachColHeadAccount"},     {"TrendsColHeadClinic"},
        {"TrendsColHeadTrainings"},    {"TrendsColHeadActive"},           {"TrendsColHeadCompleted"},
        {"TrendsColHeadTrainedDays"},  {"TrendsColHeadIndexImprovement"}, {"TrendsColHeadCompliance", "{0}%"}};
    return columns;
}

const QList<Column> &trainingColumns()
{
    static const QList<Column> columns{{"TrendsRoleId", "{0}", true},
                                       {"TrendsTrainingColHeadUserName"},
                                       {"TrendsColHeadProduct"},
                                       {"TrendsColHeadTrainedDays"},
                                       {"TrendsColHeadProgress", "{0} / {1}"},
                                       {"TrendsColHeadStartIndex"},
                                       {"TrendsColHeadIndexImprovement"},
                                       {"TrendsColHeadOnTrack"}};
    return columns;
}

/// Four days in five of the plan, in the period.
constexpr double ON_TRACK_SHARE = 0.8;

QString productName(const Training &training)
{
    return QString("%1, %2 min").arg(training.edition().code).arg(training.product->sessionMinutes);
}

ValueList nodeCells(int id, const QString &name, std::optional<int> coaches, const Figures &figures)
{
    return {cell(id),
            cell(QStringList{name}),
            coaches ? cell(*coaches) : cell(),
            cell(figures.trainings),
            cell(figures.active),
            cell(figures.completed),
            cell(figures.trainedDays),
            figures.gain(),
            figures.compliance()};
}

ValueList trainingCells(const Training &training, const Period &period, QDate today)
{
    Figures figures;
    figures.add(training, period, today);
    Record onTrack = cell();
    if (training.isOngoing() && figures.plannedDays >= 1)
        onTrack = cell(QStringList{figures.trainedDays >= ON_TRACK_SHARE * figures.plannedDays ? "true" : "false"});
    const Record gain =
        training.trainedDays() ? cell(History::maxIndex(training) - History::startIndex(training)) : cell();
    const Record start = training.trainedDays() ? cell(History::startIndex(training)) : cell();
    return {cell(training.trainee->roleId),
            cell(QStringList{training.trainee->userName}),
            cell(QStringList{productName(training)}),
            cell(figures.trainedDays),
            cell(QStringList{QString::number(training.trainedDays()), QString::number(training.daysInPlan())}),
            start,
            gain,
            onTrack};
}

// The tree of the caller's organisation.

/// Organisations have no ids of their own, so they get small numbers that no clinic or account has.
int organisationId(const World &world, const QString &parentName)
{
    QStringList names;
    for (const Clinic &clinic : world.clinics()) {
        if (!names.contains(clinic.parentName))
            names.append(clinic.parentName);
    }
    return int(names.indexOf(parentName)) + 1;
}

struct Tree
{
    const Call &call;
    Period period;
    QString organisation = call.user->clinic->parentName;

    QDate today() const { return call.world.today(); }
    bool isOurs(const Clinic *clinic) const { return clinic && clinic->parentName == organisation; }

    QList<const Account *> coachesOf(const Clinic *clinic) const
    {
        QList<const Account *> coaches;
        for (const Account &account : call.world.accounts()) {
            if (account.role == Account::Coach && (clinic ? account.clinic == clinic : isOurs(account.clinic)))
                coaches.append(&account);
        }
        return coaches;
    }

    QList<const Training *> trainingsOf(const Account *coach) const
    {
        QList<const Training *> trainings;
        for (const Training &training : call.world.trainings()) {
            if (training.coach == coach)
                trainings.append(&training);
        }
        return trainings;
    }

    /// Every coach's figures at once, since the list of trainings may be long.
    std::map<const Account *, Figures> figuresByCoach() const
    {
        std::map<const Account *, Figures> figures;
        for (const Training &training : call.world.trainings()) {
            if (isOurs(training.coach->clinic))
                figures[training.coach].add(training, period, today());
        }
        return figures;
    }

    Figures sum(const std::map<const Account *, Figures> &byCoach, const QList<const Account *> &coaches) const
    {
        Figures total;
        for (const Account *coach : coaches) {
            if (const auto found = byCoach.find(coach); found != byCoach.end())
                total.add(found->second);
        }
        return total;
    }

    QList<const Clinic *> clinics() const
    {
        QList<const Clinic *> clinics;
        for (const Clinic &clinic : call.world.clinics()) {
            if (isOurs(&clinic))
                clinics.append(&clinic);
        }
        return clinics;
    }

    ValueList coachRows(const std::map<const Account *, Figures> &byCoach, const QList<const Account *> &coaches) const
    {
        ValueList rows;
        for (const Account *coach : coaches) {
            const Figures figures = sum(byCoach, {coach});
            rows.append(Value(ValueList{cell(coach->roleId), cell(QStringList{coach->name}),
                                        cell(QStringList{coach->clinic->name}), cell(figures.trainings),
                                        cell(figures.active), cell(figures.completed), cell(figures.trainedDays),
                                        figures.gain(), figures.compliance()}));
        }
        return rows;
    }

    Record level(const ValueList &node, const ValueList &accounts, const ValueList &coaches,
                 std::optional<ValueList> trainings) const
    {
        const char *name = "TrendsAccountColHeadAccount";
        return {{"parent", grid(nodeColumns(name), {Value(node)})},
                {"accounts", grid(nodeColumns(name), accounts)},
                {"coaches", grid(coachColumns(), coaches)},
                {"trainings", trainings ? Value(grid(trainingColumns(), *trainings)) : Value(nullptr)},
                {"order", QStringList{"parent", "accounts", "coaches", "trainings"}}};
    }

    Record organisationLevel() const
    {
        const auto byCoach = figuresByCoach();
        ValueList accounts;
        for (const Clinic *clinic : clinics()) {
            const QList<const Account *> coaches = coachesOf(clinic);
            accounts.append(Value(nodeCells(clinic->id, clinic->name, int(coaches.size()), sum(byCoach, coaches))));
        }
        const QList<const Account *> coaches = coachesOf(nullptr);
        const ValueList node = nodeCells(organisationId(call.world, organisation), organisation, int(coaches.size()),
                                         sum(byCoach, coaches));
        return level(node, accounts, coachRows(byCoach, coaches), std::nullopt);
    }

    Record clinicLevel(const Clinic &clinic) const
    {
        const auto byCoach = figuresByCoach();
        const QList<const Account *> coaches = coachesOf(&clinic);
        const ValueList node = nodeCells(clinic.id, clinic.name, int(coaches.size()), sum(byCoach, coaches));
        return level(node, {}, coachRows(byCoach, coaches), std::nullopt);
    }

    Record coachLevel(const Account &coach) const
    {
        Figures figures;
        ValueList trainings;
        for (const Training *training : trainingsOf(&coach)) {
            figures.add(*training, period, today());
            trainings.append(Value(trainingCells(*training, period, today())));
        }
        return level(nodeCells(coach.roleId, coach.name, std::nullopt, figures), {}, {}, trainings);
    }

    Record levelOf(int id) const
    {
        if (id == 0 || id == organisationId(call.world, organisation))
            return organisationLevel();
        for (const Clinic *clinic : clinics()) {
            if (clinic->id == id)
                return clinicLevel(*clinic);
        }
        const Account *account = call.world.account(id);
        if (account && account->role == Account::Coach && isOurs(account->clinic))
            return coachLevel(*account);
        throw Refusal{"No such report"};
    }
};

Value getTrendsList(const Call &call)
{
    const Tree tree{call, periodOf(call, 2)};
    return tree.levelOf(call.arg(1).toInt());
}

Value getAccountTrendsData(const Call &call)
{
    const Tree tree{call, periodOf(call, 1)};
    return tree.organisationLevel()["accounts"];
}

/// One training's figures, under the titles of the details dialog.
Value getTrendsDetail(const Call &call)
{
    const Training &training = call.trainingOfRole(call.arg(1));
    const Period period = periodOf(call, 2);
    const QDate today = call.world.today();
    Figures figures;
    figures.add(training, period, today);

    int sessions = 0;
    int activeSeconds = 0;
    for (const Session &session : History::sessions(training)) {
        if (period.contains(session.start().date())) {
            ++sessions;
            activeSeconds += session.activeSeconds();
        }
    }
    const bool started = training.trainedDays() > 0;
    const QList<Column> columns{{"TrendsRoleId", "{0}", true},
                                {"TrendsTrainingColHeadUserName"},
                                {"TrendsColHeadCoach"},
                                {"TrendsColHeadProduct"},
                                {"TrendsColHeadStartDate"},
                                {"TrendsColHeadProgress", "{0} / {1}"},
                                {"TrendsColHeadTrainedDays"},
                                {"TrendsColHeadSessions"},
                                {"TrendsColHeadMinutesPerSession", "{0} min"},
                                {"TrendsColHeadCompliance", "{0}%"},
                                {"TrendsColHeadStartIndex"},
                                {"TrendsColHeadMaxIndex"},
                                {"TrendsColHeadIndexImprovement"}};
    const ValueList row{
        cell(training.trainee->roleId),
        cell(QStringList{training.trainee->userName}),
        cell(QStringList{training.coach->name}),
        cell(QStringList{productName(training)}),
        started ? cell(QStringList{training.startDate().toString("dd/MM/yyyy")}) : cell(),
        cell(QStringList{QString::number(training.trainedDays()), QString::number(training.daysInPlan())}),
        cell(figures.trainedDays),
        cell(sessions),
        sessions ? cell(activeSeconds / 60.0 / sessions) : cell(),
        figures.compliance(),
        started ? cell(History::startIndex(training)) : cell(),
        started ? cell(History::maxIndex(training)) : cell(),
        figures.gain()};
    return grid(columns, {Value(row)});
}

void serve(Services &services)
{
    using enum Services::Access;
    services.addMethod("get_trends_list", Coach, getTrendsList);
    services.addMethod("get_trends_detail", Coach, getTrendsDetail);
    services.addMethod("get_account_trends_data", Coach, getAccountTrendsData);
}

const Feature feature(serve);

} // namespace
