#pragma once

#include "base/util/CallScope.h"
#include "ui/components/scroller/ScrollerMotion.h"
#include "ui/view/BaseDataView.h"

#include <QPointer>

class DropDown;

/// A page with a centred header above its content, which scrolls unless the page says otherwise. The root of its
/// skin is an `ExtendedPageFrame`.
class BaseExtendedView : public BaseDataView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool scrollable READ scrollable CONSTANT)
    Q_PROPERTY(double contentBottom READ contentBottom CONSTANT)
    Q_PROPERTY(ScrollerMotion *scroller READ scroller WRITE setScroller NOTIFY scrollerChanged)

public:
    enum class Content { Scrolling, Still };

    explicit BaseExtendedView(Content content = Content::Scrolling, QObject *parent = nullptr);

    bool scrollable() const { return m_content == Content::Scrolling; }
    /// Where the content ends, above the controls of the pager.
    static double contentBottom();
    ScrollerMotion *scroller() const { return m_scroller; }
    void setScroller(ScrollerMotion *scroller);

    void show() override;
    bool rasterize(bool force = false) override;

signals:
    void scrollerChanged();
    /// The page has been shown, or is about to come into sight: its scrollers flash their arrows.
    void arrowsRequested();

protected:
    /// Those that close when the page scrolls.
    virtual QList<DropDown *> calloutButtons() { return {}; }
    virtual void validateOnScroll();

    void clearView() override;
    void showActivityIndicator() override;
    void hideActivityIndicator() override;

    double scrollPosition() const { return m_scrollPosition; }
    double maxScrollPosition() const;
    void scrollTo(double position);

    /// A bubble with the texts of the keys `<page>HelpHeader<number>` and `<page>HelpText<number>`, whose hole lies at
    /// the corner of the skin's item `part`.
    HelpDataVO partBubble(const QString &page, int number, const QString &part, QPointF padding) const;
    /// The page's first bubble, without a hole, at the top of the content.
    HelpDataVO introductionBubble(const QString &page) const;

private:
    Content m_content;
    QPointer<ScrollerMotion> m_scroller;
    CallScope m_scrollerConnections;
    double m_scrollPosition = 0;
    bool m_showedSpinner = false;
};
