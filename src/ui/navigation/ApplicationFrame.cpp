/*
 * Names the frame's skin and fills its slots.
 */
#include "ui/navigation/ApplicationFrame.h"

QUrl ApplicationFrame::skinUrl() const
{
    return {"qrc:/qt/qml/Pavlet/Ui/ApplicationSkin.qml"};
}

void ApplicationFrame::setTrainingPanel(std::unique_ptr<BaseTrainingPanel> panel)
{
    // The swap keeps the old panel alive in the parameter until the signal has let its listeners
    // turn to the new one.
    m_trainingPanel.swap(panel);
    emit slotsChanged();
}

void ApplicationFrame::setFirstTimeLoginOverlay(std::unique_ptr<BaseTourOverlay> overlay)
{
    m_firstTimeLoginOverlay.swap(overlay);
    emit slotsChanged();
}

void ApplicationFrame::setLoggerPanel(std::unique_ptr<QObject> panel)
{
    m_loggerPanel.swap(panel);
    emit slotsChanged();
}
