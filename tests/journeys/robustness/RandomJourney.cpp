#include "Roads.h"

#include "session/model/MainModel.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

/// Names of the controls that a finger may try; the rest of what is named only shows.
const QRegularExpression TOUCHABLE(
    "(Button|Tile|Row|CheckBox|checkbox|Field|Input|Combo|ComboBox|Combobox|Chooser|Area|slider|Overlay|Header|Title|"
    "crumb|swatch|Dots|Bar|Group|Text|Body)(\\.?\\d+)?$");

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
                          "get_initial_training_data"};

constexpr int ACTIONS = 80;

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
    useTouch();
    launch();
    QSet<QString> screens;
    for (int action = 0; action < ACTIONS; ++action) {
        if (action % 25 == 0)
            shuffleAnswers();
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
