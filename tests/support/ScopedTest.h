#pragma once

#include "base/platform/AppScope.h"
#include "base/platform/AppSettings.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// The path of a file in the source tree, such as "tests/ui/theme/LookSheet.qml".
QString sourcePath(const QString &relativePath);

/// Base of every test that needs singletons: a fresh scope and data folder, a stepped clock and seeded randomness.
/// A warning from Qt or QML fails the test.
class ScopedTest : public testing::Test
{
protected:
    ScopedTest();
    ~ScopedTest() override;

    /// Destroys every singleton and begins again on the same data folder, as a restart of the app does.
    void restartScope(AppSettings settings);
    void restartScope() { restartScope(*AppSettings::instance()); }
    void endScope() { m_scope.reset(); }

    ManualClock &clock() const { return *m_clock; }
    QString dataDirectory() const { return m_dataDirectory.path(); }
    /// The console form of all that was logged since the scope began.
    static QString logText();

    /// Lets warnings that contain `text` pass, for a test that provokes them.
    static void allowWarning(const QString &text);

private:
    QTemporaryDir m_dataDirectory;
    std::unique_ptr<AppScope> m_scope;
    ManualClock *m_clock = nullptr;
};
