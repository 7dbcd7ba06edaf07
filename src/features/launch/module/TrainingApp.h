#pragma once

#include "base/platform/AppScope.h"
#include "features/launch/module/LoadedModule.h"
#include "features/launch/vo/InitialTrainingDataVO.h"

#include <QPointer>

/// The training module of this run: loaded once, and shown over the app by one launch at a time.
class TrainingApp : public QObject, public Singleton<TrainingApp>
{
    Q_OBJECT

public:
    /// False while another launch is alive or the module shows.
    [[nodiscard]] bool reserveFor(const QObject *launch);

    bool isLoaded() const { return m_module != nullptr; }
    void setModule(std::shared_ptr<LoadedModule> module);

    bool isShown() const { return m_stage != nullptr; }
    void show(const InitialTrainingDataVO &record);

signals:
    /// The user has left the module, and it is off the screen.
    void exited();

private slots:
    void onExit();

private:
    friend class AppScope;
    TrainingApp() = default;

    std::shared_ptr<LoadedModule> m_module;
    QPointer<const QObject> m_launch;
    QPointer<QQuickItem> m_stage;
    qreal m_frameScale = 1;
};
