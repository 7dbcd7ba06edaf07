#include "support/Printers.h"
#include "support/ScopedTest.h"
#include "support/StandIn.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

class SampleDataTest : public testing::Test
{
protected:
    QMap<QString, QString> textsOf(const char *language) const
    {
        const Value rows = standIn.call("get_string_array", {language, 4});
        // A QMap keeps its keys sorted, so the key lists of two languages can be compared
        // directly.
        QMap<QString, QString> texts;
        for (const Value &row : rows.list())
            texts.insert(row["name"].toString(), row["translated"].toString());
        return texts;
    }
    Value ask(const QString &method, const ValueList &args) const { return standIn.call(method, args, coach); }
    ValueList trainings() const { return ask("get_trainings", {token, false, "", true}).list(); }
    Value header(const Value &name) const { return ask("get_view_training_layout_training_data", {false, name}); }

    StandIn standIn{{"--today", "2024-03-14"}};
    Value coach = standIn.logIn("coach");
    Value token = coach["token"];
};

TEST_F(SampleDataTest, ListHeaderCalendarAndGraphsAgree)
{
    // These sets collect what the whole sample contains, so that the checks after the loop notice
    // when an edition or a status is no longer represented.
    QSet<int> editions;
    QSet<int> statuses;
    for (const Value &row : trainings()) {
        const Value name = row["username"];
        SCOPED_TRACE(name.toString().toStdString());
        editions.insert(row["programversionid"].toInt());
        statuses.insert(row["trainingstatus"].toInt());

        const int days = row["traineddays"].toInt();
        const ValueList indexes = ask("get_index_graph_data", {nullptr, name}).at(0).list();
        // There is one index for each trained day. A mismatch must stop the test here, since the
        // steps below take the first and last elements.
        ASSERT_EQ(indexes.size(), days);
        EXPECT_LE(days, row["daysinplan"].toInt());
        // A training that has not begun has no first index, maximum or calendar mark to compare.
        if (days == 0)
            continue;

        const auto indexOf = [](const Value &day) { return day["Index"].toInt(); };
        EXPECT_EQ(row["startindex"], indexOf(indexes.first()));
        // With a projection, max returns the whole day with the highest index and not the number,
        // so indexOf is applied once more.
        EXPECT_EQ(row["maxindex"], indexOf(std::ranges::max(indexes, {}, indexOf)));
        EXPECT_EQ(header(name)["indexMax"], row["maxindex"]);

        const ValueList marks = ask("get_calendar_data", {nullptr, name}).list();
        const auto startOf = [](const Value &mark) { return mark["startTimeISOString"].toString(); };
        // The start times are ISO texts, for which alphabetical order is also order in time.
        EXPECT_TRUE(std::ranges::is_sorted(marks, {}, startOf));
        EXPECT_EQ(marks.last()["treatmentDay"], days);
        // The bare date sorts before any time on that same day, so the last training must lie on
        // an earlier day.
        EXPECT_LT(startOf(marks.last()), "2024-03-14");

        const ValueList blocks = ask("get_block_graph_data", {1, name}).list();
        EXPECT_EQ(blocks.first()["trials"].at(0)["dateTimeString"], startOf(marks.first()));
        // The trials are timed in seconds and the time graph in minutes. The tolerance of 0.1
        // minutes allows six seconds of rounding over the first day.
        double seconds = 0;
        for (const Value &block : blocks) {
            for (const Value &trial : block["trials"].list())
                seconds += trial["time"].toNumber();
        }
        EXPECT_NEAR(ask("get_data_for_time_graph", {nullptr, name}).at(0)["active"].toNumber(), seconds / 60, 0.1);
    }
    EXPECT_THAT(editions, testing::UnorderedElementsAre(29, 30, 31, 35));
    EXPECT_THAT(statuses, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 7, 8));
}

/// Days with a measurement have more to do, so only the other days are compared.
TEST_F(SampleDataTest, TheTrainingTimeChangesFromDayToDayAsAPersonsWould)
{
    for (const char *name : {"trainee", "graduate", "halfway"}) {
        SCOPED_TRACE(name);
        // Measurement days are gathered first so that they can be left out of the minutes below.
        QSet<int> measured;
        const ValueList measurements = ask("get_zrt_data", {name}).list();
        for (const Value &measurement : measurements)
            measured.insert(measurement["day"].toInt());

        QList<double> minutes;
        const ValueList days = ask("get_data_for_time_graph", {nullptr, name}).list();
        for (const Value &day : days) {
            if (!measured.contains(day["treatmentDay"].toInt()))
                minutes.append(day["active"].toNumber());
        }
        // A spread over a handful of days would say little, and an empty list would make the mean
        // a division by zero.
        ASSERT_GE(minutes.size(), 10);
        const double mean = std::accumulate(minutes.begin(), minutes.end(), 0.0) / minutes.size();
        double squares = 0;
        for (const double value : minutes)
            squares += (value - mean) * (value - mean);
        // This is the standard deviation as a share of the mean, which makes long and short
        // sessions comparable. At a mean of 30 minutes, the bounds allow a deviation between 1.5
        // and 6 minutes.
        const double variation = std::sqrt(squares / minutes.size()) / mean;
        EXPECT_GT(variation, 0.05) << "every day alike";
        EXPECT_LT(variation, 0.2) << "no habit";
    }
}

TEST_F(SampleDataTest, AQuestionnaireIsNotAnsweredAllAlike)
{
    for (const char *name : {"trainee", "graduate", "halfway"}) {
        SCOPED_TRACE(name);
        // By occasion and group, of the groups that are scales rather than ticks.
        QMap<std::pair<int, int>, QSet<int>> answers;
        const ValueList rows = ask("get_questionnaire_answers", {name}).list();
        for (const Value &row : rows) {
            // A range of 0 to 1 is a tick and is skipped; 1 to 5 spans 4 and counts as a scale.
            if (row["maxvalue"].toInt() - row["minvalue"].toInt() > 1)
                answers[{row["occasionid"].toInt(), row["treatmentdatagroupid"].toInt()}].insert(
                    row["dataint"].toInt());
        }
        // Without this, a sample with no scales would pass because the loop has nothing to check.
        ASSERT_FALSE(answers.isEmpty());
        // The set holds distinct answers, so a size of one means that the whole group was answered
        // with the same number.
        for (const auto &[group, values] : answers.asKeyValueRange())
            EXPECT_GT(values.size(), 1) << "occasion " << group.first << ", group " << group.second;
    }
}

TEST_F(SampleDataTest, WhatIsSavedComesBack)
{
    const Value roleId = header("trainee")["roleid"];
    // Taken before any change, for the comparison after an exercise is removed.
    const Value history = ask("get_games_graph_data", {nullptr, "trainee"});

    ask("set_role_name", {token, nullptr, "Ann Berg", nullptr, nullptr});
    EXPECT_EQ(ask("get_user_settings", {token, 0})["name"], "Ann Berg");
    // Only a year and a month are sent, so the birth date reads back with the first day of that
    // month.
    ask("change_training_credentials", {token, "2011", "3", "f", roleId, nullptr});
    EXPECT_EQ(ask("get_user_settings", {token, roleId})["birthdatestring"], "2011-03-01");
    ask("set_role_password", {token, roleId.toString(), "changed"});
    EXPECT_EQ(standIn.call("get_login_info", {4, "trainee", "changed", 0})["loginCode"], 101);
    ask("add_training_days", {token, 3, roleId});
    EXPECT_EQ(header("trainee")["trainedDaysCount"], "21/28");
    // The weight of 15 reads back as -15: the final true is returned as the sign.
    ask("set_training_weight", {token, roleId, 15, true});
    EXPECT_EQ(ask("get_training_plan_current_weight", {roleId}), -15);
    // The game comes from the history itself, so it has certainly been played. Removing it affects
    // the plan and must leave the graph data as it was.
    ask("remove_exercise_from_training", {token, roleId, history.at(0)["gameID"]});
    EXPECT_EQ(ask("get_games_graph_data", {nullptr, "trainee"}), history) << "the past must not change";

    // The training is completed first, status 4, and then extended, which turns the same training
    // into status 7.
    ask("set_training_status", {token, roleId.toString()});
    EXPECT_EQ(header("trainee")["trainingstatus"], 4);
    ask("extend_training", {token, roleId, 501});
    EXPECT_EQ(header("trainee")["trainingstatus"], 7);

    // Extending the graduate's training with 601 creates a new account instead. Its credentials
    // must work at once, and it appears at the end of the coach's list.
    const Value sequel = ask("extend_training", {token, header("graduate")["roleid"], 601})["userInfo"];
    EXPECT_EQ(standIn.call("get_login_info", {4, sequel["userID"], sequel["passWord"], 0})["loginCode"], 101);
    EXPECT_EQ(trainings().last()["username"], sequel["userID"]);
}

TEST_F(SampleDataTest, SwedishFallsBackOnEnglish)
{
    const QMap<QString, QString> swedish = textsOf("sv-SE");
    EXPECT_EQ(swedish["Gorvin_LOGIN"], "LOGGA IN");
    EXPECT_EQ(swedish["Gorvin_AldovaKX"], "Aldova KX");
    // Equal key lists mean that a text without a translation is still delivered, and that no key
    // exists in Swedish alone.
    EXPECT_EQ(swedish.keys(), textsOf("en-US").keys()) << "every key needs an English text";
}

TEST_F(SampleDataTest, EveryKeyThatTheAppNamesHasAnEnglishText)
{
    // A key that is put together at run time is left to the journeys, which fail on any key without a text.
    const QRegularExpression lookup(
        R"re(\b(?:qsTrId|getLocalizedString|localized)\(([^()]*(?:\([^()]*\)[^()]*)*)\))re");
    const QRegularExpression literal(R"re("([^"\\]+)")re");
    QSet<QString> named;
    QDirIterator sources(sourcePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch &call : lookup.globalMatch(QString::fromUtf8(file.readAll()))) {
            if (call.captured(1).contains('+'))
                continue;
            // An argument can hold several keys, as in a choice between "A" and "B", and both are
            // collected.
            for (const QRegularExpressionMatch &key : literal.globalMatch(call.captured(1)))
                named.insert(key.captured(1));
        }
    }
    // If the pattern or the source path stopped matching, no key would be found and none would be
    // missing. This bound keeps the test from passing on nothing.
    ASSERT_GT(named.size(), 150);

    const QMap<QString, QString> english = textsOf("en-US");
    QStringList missing;
    for (const QString &key : std::as_const(named)) {
        // An absent key and an empty text both come back empty here, so either counts as missing.
        if (english.value("Gorvin_" + key).isEmpty())
            missing.append(key);
    }
    // The order of a QSet is not fixed, so sorting keeps the failure message the same from run to
    // run.
    missing.sort();
    EXPECT_EQ(missing, QStringList());
}

TEST(LargeSampleTest, ListsThousandsOfTrainings)
{
    const StandIn standIn({"--trainings", "10000"});
    const Value coach = standIn.logIn("coach");
    // The bound is loose on purpose of scale: 10000 trainings are requested at the start, and more
    // than 7000 listed in a single answer is enough.
    EXPECT_GT(standIn.call("get_trainings", {coach["token"], true, "", true}, coach).list().size(), 7000);
}

} // namespace
