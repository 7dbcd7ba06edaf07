#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class SettingsError;

/// Why the app cannot start, told to whoever started it: a line on standard error, and a window for a person who
/// started it from a menu and has no terminal to read.
class StartProblem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QString fileLabel READ fileLabel CONSTANT)
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(QString keyLabel READ keyLabel CONSTANT)
    /// Empty where the file as a whole is at fault.
    Q_PROPERTY(QString key READ key CONSTANT)
    /// Where the app looks for its settings; empty where it has found the file.
    Q_PROPERTY(QString whereRead READ whereRead CONSTANT)
    /// Where to read about the keys.
    Q_PROPERTY(QString help READ help CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)

public:
    /// The exit code of a start that fails for want of sound settings or of a display.
    static constexpr int EXIT_CODE = 2;

    /// `documentation` is the description of the settings, or empty where none is installed.
    StartProblem(const SettingsError &error, QString documentation);

    /// The description of the settings that is installed beside the program, or empty.
    static QString installedDocumentation();

    /// Writes the line, shows the window until it is closed where a display can show it, and gives the exit code.
    /// Needs the application; builds a scope of its own for the window.
    static int report(const SettingsError &error);

    /// The one line for standard error.
    QString line() const;

    static QString heading() { return "Pavlet cannot start"; }
    QString summary() const { return m_summary; }
    static QString fileLabel() { return "Settings file"; }
    QString file() const { return m_file; }
    static QString keyLabel() { return "Key"; }
    QString key() const { return m_key; }
    QString whereRead() const;
    QString help() const;
    static QString closeLabel() { return "Close"; }

private:
    QString m_line;
    QString m_summary;
    QString m_file;
    QString m_key;
    QString m_documentation;
};

/// While it lives, a display that cannot be opened ends the process with one line on standard error and
/// `StartProblem::EXIT_CODE`, in place of Qt's advice to reinstall and an abort. It holds back what Qt says while it
/// opens the display, and passes that on when it is done. Build the application within its life.
class DisplayOpening
{
    Q_DISABLE_COPY_MOVE(DisplayOpening)

public:
    DisplayOpening();
    ~DisplayOpening();

    /// The line for a display that cannot be opened: the variables that choose it, and why Qt could not open it.
    static QString line(const QStringList &reasons);
};
