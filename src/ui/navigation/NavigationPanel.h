/*
 * Holds the panel's flags, its slide and the contact popup, and computes the properties for the
 * skin from them on reading. Because nothing is cached, whoever changes one of these must emit
 * `selectionChanged` or `placeChanged`.
 */
#pragma once

#include "base/consts/AppConsts.h"
#include "ui/popup/BasePopup.h"
#include "ui/view/Skinned.h"

#include <QVariantAnimation>

/// The bar at the left of every screen after login. Its buttons are "helpButton", "homeButton" and "contactButton".
class NavigationPanel : public Skinned
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(bool helpSelected READ helpSelected NOTIFY selectionChanged)
    Q_PROPERTY(bool homeSelected READ homeSelected NOTIFY selectionChanged)
    Q_PROPERTY(bool contactSelected READ contactSelected NOTIFY selectionChanged)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(bool visible READ isVisible NOTIFY placeChanged)
    Q_PROPERTY(qreal x READ x NOTIFY placeChanged)
    /// The width that a screen leaves free for the panel; none while the panel slides over it.
    Q_PROPERTY(int room READ room NOTIFY placeChanged)

public:
    // In milliseconds.
    static constexpr int NAVIGATION_PANEL_ANIMATION_DURATION = 1000;

    explicit NavigationPanel(QObject *parent = nullptr);

    Q_INVOKABLE void helpBtnClick();
    Q_INVOKABLE void homeBtnClick();
    Q_INVOKABLE void contactBtnClick();

    bool helpSelected() const { return m_helpSelected; }
    void setHelpSelected(bool selected);
    static bool homeSelected();
    // The guarded pointer turns null when the popup is deleted, which then counts as not selected.
    bool contactSelected() const { return m_contactPopup && m_contactPopup->isOpen(); }

    void setShown(bool shown, bool animate);
    static int width() { return AppConsts::NAVIGATION_PANEL_WIDTH; }
    // Stays true while sliding out, when `m_shown` is already false.
    bool isVisible() const { return m_shown || isSliding(); }
    // Negative while part of the panel is outside the left edge, and 0 at rest even when hidden.
    qreal x() const { return isSliding() ? m_slide.currentValue().toReal() : 0; }
    // During a slide the screen has the full width and the panel moves over it.
    int room() const { return isSliding() ? 0 : width(); }

signals:
    void selectionChanged();
    void placeChanged();

private:
    bool isSliding() const { return m_slide.state() == QAbstractAnimation::Running; }

    QVariantAnimation m_slide;
    QPointer<BasePopup> m_contactPopup;
    bool m_helpSelected = false;
    bool m_shown = false;
};
