/*
 * Handles the panel's buttons and slides the panel in and out. Clicks go to the navigation
 * controller or the popup factory, and the selection signals make the buttons follow. `setShown`
 * either places the panel at once or starts the slide, whose progress is reported as changes of
 * place.
 */
#include "ui/navigation/NavigationPanel.h"

#include "session/model/MainModel.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/NavigationController.h"
#include "ui/popup/PopupFactory.h"

NavigationPanel::NavigationPanel(QObject *parent)
    : Skinned(parent)
{
    m_slide.setDuration(NAVIGATION_PANEL_ANIMATION_DURATION);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, &NavigationPanel::placeChanged);
    // Place, visibility and room depend on whether the slide runs, which changes only after its
    // last value.
    connect(&m_slide, &QVariantAnimation::finished, this, &NavigationPanel::placeChanged);
    // Going home deselects help; the signal also makes `homeSelected` read again on each change of
    // view.
    connect(MainModel::instance(), &MainModel::viewChanged, this,
            [this] { setHelpSelected(m_helpSelected && !homeSelected()); });
}

void NavigationPanel::helpBtnClick()
{
    setHelpSelected(!m_helpSelected);
    if (m_helpSelected)
        NavigationController::instance()->showHelpOverlay();
    else
        NavigationController::instance()->hideHelpOverlay();
}

void NavigationPanel::homeBtnClick()
{
    NavigationController::instance()->returnHome();
}

void NavigationPanel::contactBtnClick()
{
    // The help overlay takes every key, so the form could not be filled in under it.
    NavigationController::instance()->hideHelpOverlay();
    PopupFactory::instance()->hideAllPopups();
    m_contactPopup = PopupFactory::instance()->showPopup(PopupTypes::CONTACT_SUPPORT_POPUP.key);
    if (m_contactPopup)
        connect(m_contactPopup, &BasePopup::closed, this, &NavigationPanel::selectionChanged);
    emit selectionChanged();
}

void NavigationPanel::setHelpSelected(bool selected)
{
    m_helpSelected = selected;
    emit selectionChanged();
}

bool NavigationPanel::homeSelected()
{
    return MainModel::instance()->currentView() == AppViews::HOME_VIEW;
}

void NavigationPanel::setShown(bool shown, bool animate)
{
    const bool changes = std::exchange(m_shown, shown) != shown;
    // A repeated call with animation lets a running slide go on, while one without cuts it short.
    if (changes || !animate)
        m_slide.stop();
    if (changes && animate) {
        // With a width of 80, showing runs from -80 to 0 and hiding from 0 to -80.
        const qreal outside = -width();
        m_slide.setStartValue(shown ? outside : 0.0);
        m_slide.setEndValue(shown ? 0.0 : outside);
        m_slide.start();
    }
    emit placeChanged();
}
