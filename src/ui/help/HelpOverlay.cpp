/*
 * Turns bubbles into pages, fades them by their distance from the middle of the view and reports
 * the holes that show. Scrolling, new bubbles and `loadSubView` all end in `refade`, so page
 * opacities and holes are announced together. While visible, the overlay filters the events of the
 * whole application.
 */
#include "ui/help/HelpOverlay.h"

#include "base/util/MathUtils.h"

#include <QCoreApplication>

#include <cmath>

HelpOverlay::HelpOverlay(QObject *parent)
    : PaginationViewsContainer(parent)
{
    connect(this, &HelpOverlay::scrolled, this, &HelpOverlay::refade);
}

qreal HelpOverlay::opacityAt(qreal distance)
{
    // The fourth power fades fast: a distance of 0.1 gives 0.6561, so 0.7; 0.5 gives 0.0625, so
    // 0.1; from 1 on it is 0.
    return MathUtils::roundTo(std::pow(std::max(0.0, 1 - std::abs(distance)), 4), 1);
}

void HelpOverlay::setBubbles(const QList<HelpDataVO> &bubbles, Measure measure)
{
    // The list is emptied at once but the pages die later, so pointers to them still held
    // elsewhere stay valid until the provider is replaced below.
    for (HelpPage *page : std::exchange(m_pages, {}))
        page->deleteLater();
    m_measure = std::move(measure);
    const HelpPage::Surroundings now = m_measure ? m_measure() : HelpPage::Surroundings();
    // One measurement serves all pages that do not scroll the screen; the others start empty,
    // which makes `loadSubView` measure them.
    for (const HelpDataVO &bubble : bubbles)
        m_pages.append(new HelpPage(bubble, bubble.scrollPosition == 0 ? now : HelpPage::Surroundings(), this));
    setDataProvider({m_pages.cbegin(), m_pages.cend()});
    init();
    refade();
}

void HelpOverlay::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) == visible)
        return;
    // A filter on the application is asked before those on the window.
    if (visible)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);

    emit visibleChanged(visible);
    if (!visible && !m_pages.isEmpty())
        changePage(0, 0, false);
}

QList<HelpOverlay::Hole> HelpOverlay::holes() const
{
    QList<Hole> holes;
    for (int index = 0; index < m_pages.size(); ++index) {
        // At a page width of 1000 and a scroll position of 900, page 1 has its hole moved right by
        // 100 at opacity 0.7. Pages that round to 0 are left out.
        if (const QRectF hole = m_pages[index]->hole(); !hole.isEmpty() && pageOpacity(index) > 0)
            holes.append({hole.translated(pageOffset(index), 0), pageOpacity(index)});
    }
    return holes;
}

qreal HelpOverlay::pageOpacity(int listIndex) const
{
    // Without a width the distance is counted in whole pages, so the selected page is opaque and
    // the rest are hidden.
    return opacityAt(pageWidth() > 0 ? pageOffset(listIndex) / pageWidth() : listIndex - selectedIndex());
}

bool HelpOverlay::onKeyDown(int key)
{
    if (!m_visible)
        return false;
    if (key == Qt::Key_Left && selectedIndex() > 0)
        onPreviousButtonClick();
    else if (key == Qt::Key_Right && selectedIndex() < pageCount() - 1)
        onNextButtonClick();
    // Also for arrows at either end and for keys that do nothing here.
    return true;
}

void HelpOverlay::loadSubView()
{
    // `value` gives null for an index outside the list, so an overlay without pages does nothing.
    if (HelpPage *page = m_pages.value(selectedIndex())) {
        PaginationViewsContainer::loadSubView();
        refade();
        // Comes before the measurement, so that directly connected listeners can scroll the screen
        // first. A page measured once is not measured again.
        emit helpPageChanged(page->helpData().scrollPosition);
        if (m_measure && !page->hasSurroundings())
            page->setSurroundings(m_measure());
    }
}

void HelpOverlay::refade()
{
    refreshPages();
    emit holesChanged();
}
