#pragma once

#include "app/StringTableTranslator.h"
#include "ui/navigation/ApplicationFrame.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

/// The application: it registers everything, opens the window and hands the start-up to `MainController`.
/// It needs an `AppScope`, which must outlive it.
class PavletMobile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(ApplicationFrame *frame READ frame CONSTANT)
    /// In design pixels.
    Q_PROPERTY(QSizeF size READ size NOTIFY scaled)
    /// Screen pixels to the design pixel, across and down.
    Q_PROPERTY(QSizeF scale READ scale NOTIFY scaled)
    /// The splash shows until start-up has run, which may have to wait for the keychain.
    Q_PROPERTY(bool hasStarted MEMBER m_hasStarted NOTIFY started)

public:
    PavletMobile();
    ~PavletMobile() override;

    QQuickWindow *window() const { return m_window.get(); }
    static ApplicationFrame *frame() { return ApplicationFrame::instance(); }
    QSizeF size() const { return m_size; }
    static QSizeF scale();

signals:
    void scaled();
    void started();

private:
    void openWindow();
    void recordUncaughtErrors();
    void scaleApplication();
    void onStageResize();

    StringTableTranslator m_translator;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QSizeF m_size;
    QSize m_stageSize;
    bool m_hasStarted = false;
};
