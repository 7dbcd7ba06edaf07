#pragma once

#include "base/consts/AppConsts.h"
#include "ui/help/BaseTourOverlay.h"

/// The tour of the home screen after a first login: a help overlay with a button that finishes it. On a tablet, which
/// has no arrow buttons, that button also turns the pages.
class FirstTimeLoginOverlay : public BaseTourOverlay
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool completeButtonVisible READ completeButtonVisible NOTIFY completeButtonChanged)
    /// A string key.
    Q_PROPERTY(QString completeLabel READ completeLabel NOTIFY completeButtonChanged)
    /// The tour covers the navigation panel too, whose logo lies at the left end of the row of dots.
    Q_PROPERTY(int navigationPanelWidth READ navigationPanelWidth CONSTANT)

public:
    FirstTimeLoginOverlay()
    {
        connect(this, &PaginationViewsContainer::controlsChanged, this, &FirstTimeLoginOverlay::completeButtonChanged);
    }

    bool completeButtonVisible() const { return AppConsts::IS_MOBILE() || isOnLastPage(); }
    QString completeLabel() const { return isOnLastPage() ? "finish" : "next"; }
    static int navigationPanelWidth() { return AppConsts::NAVIGATION_PANEL_WIDTH; }

    Q_INVOKABLE void onCompleteButtonClick()
    {
        if (isOnLastPage())
            emit complete();
        else
            onNextButtonClick();
    }

signals:
    void completeButtonChanged();

private:
    bool isOnLastPage() const { return selectedIndex() >= pageCount() - 1; }
};
