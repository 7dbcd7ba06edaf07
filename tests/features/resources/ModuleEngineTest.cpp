/*
 * Tests that a module given as QML text becomes an item when it imports QtQuick, and yields no
 * item when it imports the app's own module or breaks off in the middle.
 */
#include "features/resources/module/ModuleEngine.h"
#include "support/ScopedTest.h"

namespace {

struct Built
{
    QQuickItem *module = nullptr;
    QString error;
};

// The callback writes to a local variable that is returned right after create, so this helper
// relies on the callback running before create returns.
Built build(ModuleEngine &engine, const QByteArray &document)
{
    Built built;
    engine.create(document, QUrl("https://media.example.org/module.qml"),
                  [&](QQuickItem *module, const QString &error) {
                      built = {module, error};
                  });
    return built;
}

} // namespace

TEST(ModuleEngine, RunsADocumentOfQtQuickButNotOneThatReachesForTheApp)
{
    ModuleEngine engine({QUrl("https://media.example.org/")});
    const Built game = build(engine, "import QtQuick\nRectangle { width: 40; objectName: 'game' }\n");
    ASSERT_TRUE(game.module) << game.error.toStdString();
    EXPECT_EQ(game.module->objectName(), "game");

    ModuleEngine other({QUrl("https://media.example.org/")});
    const Built intruder =
        build(other, "import QtQuick\n  import Pavlet.Ui\nItem { property color c: Theme.accent }\n");
    EXPECT_FALSE(intruder.module);
    EXPECT_FALSE(intruder.error.isEmpty());

    ModuleEngine broken({});
    EXPECT_FALSE(build(broken, "import QtQuick\nItem {").module);
}
