#pragma once

#include "ui/components/paging/PaginationViewsContainer.h"
#include "ui/help/HelpPage.h"

#include <functional>

/// A veil over the screen with one page for each help bubble. Pages fade as they scroll, and while it shows no key
/// reaches anything else.
class HelpOverlay : public PaginationViewsContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    struct Hole
    {
        QRectF bounds;
        qreal opacity = 1;
    };

    explicit HelpOverlay(QObject *parent = nullptr);

    /// Of a page that lies `distance` page widths from the middle of the view, in tenths.
    static qreal opacityAt(qreal distance);

    /// What lies on the screen under the overlay now.
    using Measure = std::function<HelpPage::Surroundings()>;

    /// Replaces the pages and starts on the first. A page under which the screen scrolls is measured once it has
    /// settled and the screen has scrolled.
    void setBubbles(const QList<HelpDataVO> &bubbles, Measure measure = {});

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// Those of the pages that can be seen, where they are now.
    QList<Hole> holes() const;

signals:
    void visibleChanged(bool visible);
    /// A page has settled; the screen underneath may scroll to show what it explains.
    void helpPageChanged(double scrollPosition);
    void holesChanged();

protected:
    qreal pageOpacity(int listIndex) const override;
    bool onKeyDown(int key) override;
    void loadSubView() override;

private:
    void refade();
    qreal pageOffset(int index) const { return index * pageWidth() - scrollPosition(); }

    QList<HelpPage *> m_pages;
    Measure m_measure;
    bool m_visible = false;
};
