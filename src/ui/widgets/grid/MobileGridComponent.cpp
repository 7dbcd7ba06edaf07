/*
 * Runs a table that can be sorted, selected and scrolled, turning shown positions into record
 * indexes and back through `m_rows`. A header tap marks the column and raises the spinner;
 * `requestSort` follows four frames later, moves the selection along with its record and then lets
 * the spinner go. Changes of selection pass through `setSelectedIndex`, which turns an unusable
 * position into -1. Scrolling and row bounds need the list view from `attach` and do nothing
 * before it.
 */
#include "ui/widgets/grid/MobileGridComponent.h"

#include "base/consts/AppConsts.h"
#include "base/util/MeasureUtil.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/PopupUtils.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>
#include <utility>

namespace {

// Positions become pixels by multiplying with this, so the rows on screen must have exactly this
// height.
constexpr double ROW_HEIGHT = AppConsts::LIST_ITEM_HEIGHT;
/// Fewer letters than this say too little of a word.
constexpr qsizetype SHORTEST_ABBREVIATION = 2;

bool isVowel(QChar letter)
{
    return QStringView(u"aeiouyåäöéü").contains(letter.toLower());
}

/// A start that ends on a hyphen or a mark before its full stop reads as a typing error: "Add-." for "Add-up".
bool endsOnConsonant(const QString &word, qsizetype length)
{
    // Needs a length of at least 1; the callers never go below `SHORTEST_ABBREVIATION`.
    return word[length - 1].isLetter() && !isVowel(word[length - 1]);
}

/// A start of `word` that fits with its full stop: preferably its first syllable with the consonants after it, as
/// "Comp." for "Compass" and "Min." for "Minutes", else the longest start that ends on a consonant.
QString abbreviated(const QString &word, const QFontMetricsF &metrics, qreal width)
{
    const auto fits = [&](const QString &shortened) { return metrics.horizontalAdvance(shortened) <= width; };
    // Looks for the first consonant followed by a vowel. In "Compass", length 3 ends on "m" before
    // "p" and is passed over; length 4 ends on "p" before "a" and gives "Comp."
    for (qsizetype length = SHORTEST_ABBREVIATION + 1; length < word.size(); ++length) {
        if (endsOnConsonant(word, length) && isVowel(word[length])) {
            if (const QString shortened = word.left(length) + '.'; fits(shortened))
                return shortened;
            // Only the first such place is tried; if it is too wide, the search below goes from
            // long to short instead.
            break;
        }
    }
    QString longest;
    // If "Comp." is too wide for "Compass", this passes the longer starts and comes to "Com.",
    // which ends on a consonant.
    for (qsizetype length = word.size() - 1; length >= SHORTEST_ABBREVIATION; --length) {
        const QString shortened = word.left(length) + '.';
        if (!fits(shortened) || !word[length - 1].isLetterOrNumber())
            continue;
        if (endsOnConsonant(word, length))
            return shortened;
        // The first start that fits is the longest one; it is kept in case no fitting start ends
        // on a consonant.
        if (longest.isEmpty())
            longest = shortened;
    }
    // When nothing fits, the two-letter start is returned all the same, so the result can be wider
    // than `width`.
    return longest.isEmpty() ? word.left(SHORTEST_ABBREVIATION) + '.' : longest;
}

} // namespace

QString MobileGridComponent::fittedTitle(const QString &title, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    // Runs of spaces count as one separator, so the joined title has single spaces. Each word is
    // measured alone, never the whole title.
    QStringList words = title.split(' ', Qt::SkipEmptyParts);
    for (QString &word : words) {
        if (metrics.horizontalAdvance(word) > width)
            word = abbreviated(word, metrics, width);
    }
    return words.join(' ');
}

MobileGridComponent::MobileGridComponent(QObject *parent)
    : QObject(parent)
{
}

MobileGridComponent::~MobileGridComponent()
{
    // A grid destroyed between a header tap and the end of its sort still holds the spinner and
    // must give it back.
    releaseSpinner();
}

void MobileGridComponent::setColumns(QList<MobileGridComponentColumn> columns)
{
    m_rows.setColumns(std::move(columns));
    emit columnsChanged();
    // With no mark, `value(-1)` yields a default column, which is sortable, so -1 passes this test
    // and stays.
    if (m_markedColumn >= this->columns().size() || !this->columns().value(m_markedColumn).sortable)
        markColumn(-1);
}

void MobileGridComponent::setDataProvider(ValueList records)
{
    // A scroll that `setSelectedItem` has scheduled was meant for the old rows, so its scope is
    // reset before they are replaced.
    m_scrolling.reset();
    setSelectedIndex(-1);
    m_rows.setRecords(std::move(records));
    emit dataProviderChanged();
    // `markedColumn()` reports -1 while there are no rows, so filling or emptying the grid can
    // change it though `m_markedColumn` stays the same.
    emit markedColumnChanged();
}

void MobileGridComponent::clearDataProvider()
{
    setDataProvider({});
    m_rows.setSort(std::nullopt);
    markColumn(-1);
}

void MobileGridComponent::setDefaultSortColumnIndex(int column)
{
    if (std::exchange(m_defaultSortColumn, column) == column)
        return;
    const bool wasSorted = m_currentSortColumn >= 0;
    // A repeated sort keeps its direction; a first one by the default column is ascending.
    requestSort(wasSorted ? m_currentSortColumn : column,
                wasSorted && m_rows.sortInForce() && m_rows.sortInForce()->descending);
}

void MobileGridComponent::setSelectable(bool selectable)
{
    m_selectable = selectable;
    // Runs the present selection through the check again, which drops it when the grid is no
    // longer selectable.
    setSelectedIndex(m_selectedPosition);
    emit selectableChanged();
}

void MobileGridComponent::setSelectedIndex(int position)
{
    const int valid = m_selectable && m_rows.recordIndexAt(position) >= 0 ? position : -1;
    if (std::exchange(m_selectedPosition, valid) != valid)
        emit selectedIndexChanged();
}

void MobileGridComponent::setSelectedItem(int recordIndex)
{
    setSelectedIndex(m_rows.positionOf(recordIndex));
    // The position is read when the call runs, so a sort within the four frames does not send the
    // scroll to the wrong row.
    MeasureUtil::callAfterFourFrames(m_scrolling.renew(), [this] { ensureIndexIsVisible(m_selectedPosition); });
}

void MobileGridComponent::ensureIndexIsVisible(int position)
{
    if (!m_rowArea || m_rows.recordIndexAt(position) < 0)
        return;
    const double gridHeight = m_rowArea->parentItem()->height();
    // Places the row's top one row above the middle. With rows of 40 and a grid 400 high, row 10
    // starts at 400 and wants an offset of 400 - (200 - 40) = 240, so it appears at 160.
    const double wanted = position * ROW_HEIGHT - (gridHeight / 2 - ROW_HEIGHT);
    // Leaves room for one row more than there are. The lower bound of 0 matters for short lists,
    // since `std::clamp` needs a limit that is not below its minimum.
    const double limit = std::max(0.0, (m_rows.rowCount() + 1) * ROW_HEIGHT - m_rowArea->height());
    m_rowArea->setProperty("contentY", rowAreaProperty("originY") + std::clamp(wanted, 0.0, limit));
}

std::optional<QRectF> MobileGridComponent::rowBounds(int position, const QQuickItem *target) const
{
    if (!m_rowArea || m_rows.recordIndexAt(position) < 0)
        return std::nullopt;
    // A list view's content need not begin at 0, so `originY` is added before the scroll offset is
    // taken away.
    const double top = position * ROW_HEIGHT + rowAreaProperty("originY") - rowAreaProperty("contentY");
    const QRectF row(0, top, m_rowArea->width(), ROW_HEIGHT);
    // A row that is partly in view still counts, and its full rectangle is returned.
    if (!row.intersects(m_rowArea->boundingRect()))
        return std::nullopt;
    return m_rowArea->mapRectToItem(target, row);
}

void MobileGridComponent::enableInteraction(bool enabled)
{
    if (std::exchange(m_isInteractionEnabled, enabled) != enabled)
        emit interactionEnabledChanged();
}

QVariantList MobileGridComponent::headers() const
{
    QVariantList headers;
    for (const MobileGridComponentColumn &column : columns()) {
        headers.append(QVariantMap{{"text", column.headerText},
                                   {"width", column.actualWidth},
                                   {"sortable", column.sortable},
                                   {"showsPictures", bool(column.iconFunction)}});
    }
    return headers;
}

void MobileGridComponent::attach(QQuickItem *rowArea)
{
    m_rowArea = rowArea;
    connect(rowArea, &QQuickItem::windowChanged, this, &MobileGridComponent::onStageChanged);
    // The signal tells only of later changes; a window that the row area already has is handled
    // here.
    onStageChanged();
}

void MobileGridComponent::tapHeader(int column)
{
    // While the spinner is held a sort is under way, so further header taps are dropped.
    if (m_holdsSpinner || !hasRows() || column < 0 || column >= columns().size() || !columns().at(column).sortable)
        return;

    const auto &sort = m_rows.sortInForce();
    // Tapping the column last sorted turns ascending into descending and back; another column
    // starts ascending.
    const bool descending = sort && m_currentSortColumn == column && !sort->descending;
    markColumn(column);
    m_holdsSpinner = true;
    UIController::instance()->showApplicationSpinner();
    // The delay gives the mark and the spinner time to be drawn before sorting occupies the
    // thread.
    MeasureUtil::callAfterFourFrames(this, [this, column, descending] { requestSort(column, descending); });
}

void MobileGridComponent::tapRow(int position)
{
    const int before = m_selectedPosition;
    setSelectedIndex(position);
    // Without a valid selection, as in a grid that is not selectable, a tap emits neither of the
    // two signals below.
    if (m_selectedPosition < 0)
        return;
    if (m_selectedPosition == before)
        emit selectedRowTapped();
    else
        emit itemClick(selectedRecordIndex());
}

void MobileGridComponent::stepSelection(int rows)
{
    // A key that chooses a row is a tap, which the spinner's blocker takes: the rows may be about to change.
    if (!hasRows() || !m_selectable || !m_isInteractionEnabled || UIController::instance()->isInputBlocked())
        return;
    // From no selection, -1, a step down gives 0 and a step up gives -2, clamped to 0: both choose
    // the first row. `hasRows()` above keeps the upper bound from falling below 0.
    const int position = std::clamp(m_selectedPosition + rows, 0, m_rows.rowCount() - 1);
    ensureIndexIsVisible(position);
    // At either end the position stays the same, and a key press there must not count as a tap on
    // the selected row.
    if (position != m_selectedPosition)
        tapRow(position);
}

/// An arrow key pressed anywhere hands the keyboard to the grid, if that is on the screen.
bool MobileGridComponent::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is not removed from a window that the grid has left, so the event must come from
    // the present one.
    if (event->type() == QEvent::KeyPress && m_rowArea && watched == m_rowArea->window()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && isInFront())
            m_rowArea->forceActiveFocus();
    }
    return QObject::eventFilter(watched, event);
}

void MobileGridComponent::requestSort(int column, bool descending)
{
    // The spinner from `tapHeader` is already up by now, so a refusal has to release it too.
    if (isSortRefused(column)) {
        releaseSpinner();
        return;
    }

    emit sortChanging(column);
    m_currentSortColumn = column;
    // Sorting moves rows, so the record index is taken before it and turned back into a position
    // after it.
    const int selectedRecord = selectedRecordIndex();
    m_rows.setSort(GridRowModel::Sort{columns().at(column), descending});
    setSelectedIndex(m_rows.positionOf(selectedRecord));
    markColumn(column);
    MeasureUtil::callAfterFourFrames(this, [this] { releaseSpinner(); });
}

bool MobileGridComponent::isSortRefused(int column) const
{
    // Besides checking the column, this keeps `first()` below from being called on an empty list.
    if (!hasRows() || column < 0 || column >= columns().size())
        return true;
    const MobileGridComponentColumn &cells = columns().at(column);
    const QString first = cells.cellText(dataProvider().first());
    // A single record is uniform by definition, so with this setting on such a grid refuses every
    // sort.
    return m_refusesUniformSort
           && std::ranges::all_of(dataProvider(), [&](const Value &record) { return cells.cellText(record) == first; });
}

void MobileGridComponent::markColumn(int column)
{
    if (std::exchange(m_markedColumn, column) != column)
        emit markedColumnChanged();
}

void MobileGridComponent::releaseSpinner()
{
    auto *controller = AppScope::existing<UIController>();
    // The flag is cleared even if the controller is gone, and a second call hides nothing, so one
    // show is never answered by two hides.
    if (std::exchange(m_holdsSpinner, false) && controller)
        controller->hideApplicationSpinner();
}

bool MobileGridComponent::isInFront() const
{
    // An item can be visible yet lie outside the window, so its centre decides.
    const QPointF centre = m_rowArea->mapToScene(m_rowArea->boundingRect().center());
    return m_rowArea->isVisible() && QRectF({}, m_rowArea->window()->size()).contains(centre)
           && !PopupUtils::hasVisiblePopups();
}

void MobileGridComponent::onStageChanged()
{
    if (m_rowArea && m_rowArea->window()) {
        // In a new window no column counts as last sorted: a new default column then sorts by
        // itself, and the first header tap sorts ascending.
        m_currentSortColumn = -1;
        m_rowArea->window()->installEventFilter(this);
    }
}

double MobileGridComponent::rowAreaProperty(const char *name) const
{
    // `contentY` and `originY` belong to the list view, not to `QQuickItem`, so they are reached
    // by name.
    return m_rowArea->property(name).toDouble();
}
