/*
 * Gathers what the application's skin draws and hands it to QML as properties. The navigator and
 * the help overlay are part of the frame, the popup factory and the UI controller are singletons
 * that it merely passes on, and the slots belong to it once a setter has taken them over. A slot
 * reads as null until it is filled, so its users must allow for that.
 */
#pragma once

#include "base/platform/AppScope.h"
#include "ui/help/BaseTourOverlay.h"
#include "ui/navigation/AppViewNavigator.h"
#include "ui/navigation/BaseTrainingPanel.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/PopupFactory.h"

#include <memory>

/// The layers in which everything is shown; ApplicationSkin.qml gives their order. Three of them are slots, which a
/// feature fills as it registers. Code reaches the layers through `UIUtil`.
class ApplicationFrame : public Skinned, public Singleton<ApplicationFrame>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(AppViewNavigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(HelpOverlay *helpOverlay READ helpOverlay CONSTANT)
    Q_PROPERTY(PopupFactory *popupFactory READ popupFactory CONSTANT)
    Q_PROPERTY(UIController *uiController READ uiController CONSTANT)
    Q_PROPERTY(BaseTrainingPanel *trainingPanel READ trainingPanel NOTIFY slotsChanged)
    Q_PROPERTY(BaseTourOverlay *firstTimeLoginOverlay READ firstTimeLoginOverlay NOTIFY slotsChanged)
    Q_PROPERTY(QObject *loggerPanel READ loggerPanel NOTIFY slotsChanged)

public:
    QUrl skinUrl() const override;

    // Takes ownership and deletes the panel that was there before; null empties the slot.
    void setTrainingPanel(std::unique_ptr<BaseTrainingPanel> panel);
    void setFirstTimeLoginOverlay(std::unique_ptr<BaseTourOverlay> overlay);
    void setLoggerPanel(std::unique_ptr<QObject> panel);

    AppViewNavigator *navigator() { return &m_navigator; }
    HelpOverlay *helpOverlay() { return &m_helpOverlay; }
    static PopupFactory *popupFactory() { return PopupFactory::instance(); }
    static UIController *uiController() { return UIController::instance(); }
    BaseTrainingPanel *trainingPanel() const { return m_trainingPanel.get(); }
    BaseTourOverlay *firstTimeLoginOverlay() const { return m_firstTimeLoginOverlay.get(); }
    QObject *loggerPanel() const { return m_loggerPanel.get(); }

signals:
    // Shared by the three slots, so filling one makes the bindings to the others read again too.
    void slotsChanged();

private:
    friend class AppScope;
    ApplicationFrame() = default;

    // Built with the frame and never replaced, which is why their properties can be CONSTANT.
    AppViewNavigator m_navigator{this};
    HelpOverlay m_helpOverlay{this};
    std::unique_ptr<BaseTrainingPanel> m_trainingPanel;
    std::unique_ptr<BaseTourOverlay> m_firstTimeLoginOverlay;
    std::unique_ptr<QObject> m_loggerPanel;
};
