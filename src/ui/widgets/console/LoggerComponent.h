#pragma once

#include "base/platform/Timer.h"
#include "ui/view/Skinned.h"

/// The hidden console that shows the running log. A three-second hold on its hot spot opens it, and a tap closes it.
class LoggerComponent : public Skinned
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLogVisible READ isLogVisible NOTIFY isLogVisibleChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit LoggerComponent(QObject *parent = nullptr);

    bool isLogVisible() const { return m_isLogVisible; }
    /// Empty while the console is hidden, so that logging costs no layout.
    QString text() const;

    /// A press on the hot spot has begun or ended.
    Q_INVOKABLE void setHeld(bool held);
    /// Sliding off the hot spot breaks the hold, and sliding back does not mend it.
    Q_INVOKABLE void setInside(bool inside);
    Q_INVOKABLE void hide();

signals:
    void isLogVisibleChanged();
    void textChanged();
    void scrollToEndRequested();

private:
    void setLogVisible(bool visible);
    void showLog();

    Timer m_hold;
    Timer m_scroll;
    bool m_isLogVisible = false;
};
