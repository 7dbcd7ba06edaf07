#pragma once

#include "base/platform/Clock.h"
#include "base/util/CallScope.h"
#include "ui/widgets/pickers/MobileComboBox.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The developers' choice of the server that the training module talks to. Five quick taps on the logo bring it out.
class TestServerChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(MobileComboBox *combo READ combo CONSTANT)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    /// The entry that stands for no test server.
    static constexpr QLatin1StringView DEFAULT_NOLT_SERVER{"Let wexo choose (default)"};

    explicit TestServerChooser(QObject *parent = nullptr);

    Q_INVOKABLE void onLogoTap();
    /// Shows once the list has arrived, unless it has been hidden in the meantime.
    void showServers();
    void hide();

    MobileComboBox *combo() { return &m_combo; }
    bool isVisible() const { return m_visible; }

signals:
    void visibleChanged();

private:
    void onGetServer(const QStringList &names);
    void storeChoice() const;
    void setVisible(bool visible);

    MobileComboBox m_combo{this};
    CallScope m_request;
    Clock::Duration m_lastTap{};
    int m_quickTaps = 0;
    bool m_visible = false;
};
