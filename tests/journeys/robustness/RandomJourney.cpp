#include "Roads.h"

#include "session/model/MainModel.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

/// Names of the controls that a finger may try; the rest of what is named only shows.
const QRegularExpression TOUCHABLE(
    "(Button|Tile|Row|CheckBox|checkbox|Field|Input|Combo|ComboBox|Combobox|Chooser|Area|slider|Overlay|Header|Title|"
    "crumb|swatch|Dots|Bar|Group|Text|Body|Renderer|resource|Timeline)(\\.?\\d+)?$");

/// The file dialog is the platform's, which a test cannot answer.
const QStringList UNTOUCHED{"changeIconButton"};

const QList<Qt::Key> KEYS{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,       Qt::Key_Left, Qt::Key_Right,
                          Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Backspace, Qt::Key_A,    Qt::Key_7};

const QStringList ACCOUNTS{"coach", "trainee", "twoclinics", "questions", "student"};

/// The answers whose order the screens must not rely on.
const QStringList DELAYED{"get_trainings",
                          "get_calendar_data",
                          "get_zrt_data",
                          "get_index_graph_data",
                          "get_data_for_time_graph",
                          "get_games_graph_data",
                          "get_block_graph_data",
                          "get_view_training_layout_training_data",
                          "get_feed_messages",
                          "get_user_settings",
                          "get_products",
                          "get_questionnaire",
                          "get_initial_training_data",
                          "get_trends_list",
                          "get_trends_detail",
                          "get_questionnaire_answers",
                          "get_training_status",
                          "get_treatment_info",
                          "get_training_plan_current_weight",
                          "get_status_for_add_days",
                          "get_extended_plans",
                          "get_all_coaches_in_clinic",
                          "get_training_plan_data",
                          "/wendrel/init/"};

constexpr int ACTIONS = 80;
/// The actions between two changes of the answers' delays.
constexpr int STRETCH = 16;

class RandomJourney : public RoadFixture, public testing::WithParamInterface<int>
{
protected:
    /// The touchable controls that a finger can reach now.
    QList<QQuickItem *> reachableControls() const
    {
        QList<QQuickItem *> controls;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (!item->isVisible() || !item->isEnabled())
                return;
            if (const QString name = item->objectName(); !name.isEmpty() && !UNTOUCHED.contains(name)
                                                         && TOUCHABLE.match(name).hasMatch() && item->width() >= 4
                                                         && item->height() >= 4 && isReachable(item))
                controls.append(item);
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(window()->contentItem());
        return controls;
    }

    /// New delays for the answers, so that parallel requests end in another order.
    void shuffleAnswers()
    {
        standIn.clearScripts();
        for (const QString &method : DELAYED)
            standIn.script(method, {.delay = std::chrono::milliseconds(random.bounded(300))});
    }

    /// Goes by a road from home to where it leads, as whoever walks it, for the next random actions to begin there.
    /// The seeds take the roads in turn, so that together they begin on every screen. Whatever the actions before
    /// left stops the road where it stops.
    void takeRoad(int stretch)
    {
        QList<Road> roads = mainRoads();
        roads.removeIf([](const Road &road) { return road.start != Road::AtHome; });
        const int turn = (GetParam() - 1) * (ACTIONS / STRETCH - 1) + stretch - 1;
        const Road &road = roads.at(turn % roads.size());
        dismissAll();
        leave();
        walk(road);
    }

    void act()
    {
        if (isAtTheForm() && random.bounded(4) > 0) {
            enter(ACCOUNTS.at(random.bounded(int(ACCOUNTS.size()))));
            return;
        }
        const QList<QQuickItem *> controls = reachableControls();
        const int choice = random.bounded(10);
        if (choice < 2 || controls.isEmpty()) {
            press(KEYS.at(random.bounded(int(KEYS.size()))));
        } else {
            QQuickItem *control = controls.at(random.bounded(int(controls.size())));
            if (choice < 8) {
                tap(control);
            } else {
                const QPointF distance(random.bounded(800) - 400, random.bounded(600) - 300);
                drag(control, distance);
            }
        }
        settle();
    }

    QRandomGenerator random{quint32(GetParam())};
};

TEST_P(RandomJourney, TapsDragsAndKeysOverAllScreensEndWellWhateverTheOrderOfTheAnswers)
{
    // A video may play: a machine without a sound server says so, and stepped frames fall behind the video's clock.
    allowWarning("PulseAudioService: pa_context_connect() failed");
    allowWarning("A lot of buffers are being dropped");
    useTouch();
    launch();
    QSet<QString> screens;
    for (int action = 0; action < ACTIONS; ++action) {
        if (action % STRETCH == 0) {
            shuffleAnswers();
            // The first stretch begins at the login form, and each later one at the end of a road.
            if (action > 0)
                takeRoad(action / STRETCH);
        }
        act();
        if (HasFatalFailure())
            return;
        screens.insert(currentView());
    }
    // A run that never leaves the login screen would prove little.
    EXPECT_GE(screens.size(), 3) << QStringList(screens.begin(), screens.end()).join(' ').toStdString();

    standIn.clearScripts();
    EXPECT_TRUE(dismissAll());
    EXPECT_THAT(leftovers(), testing::IsEmpty());
    EXPECT_TRUE(leave());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomJourney, testing::Values(1, 2, 3, 4, 5));

} // namespace
