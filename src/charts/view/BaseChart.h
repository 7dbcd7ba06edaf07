#pragma once

#include "charts/geometry/ChartCallout.h"
#include "charts/geometry/ChartFrame.h"

#include <QMarginsF>
#include <QObject>
#include <QtQml/qqmlregistration.h>

struct ExerciseVO;

/// The base of every chart. A page owns one, fills it, and shows it with its skin, which gives it its size:
///
///     ColumnChartSkin { chart: view.timeGraph; width: 259; height: 237 }
///
/// The chart lays itself out anew whenever its size, its records or a setting changes.
class BaseChart : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")

    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sceneChanged)
    Q_PROPERTY(QRectF canvas READ canvas NOTIFY sceneChanged)
    Q_PROPERTY(qreal canvasWidth READ canvasWidth NOTIFY sceneChanged)
    Q_PROPERTY(qreal scrollPosition READ scrollPosition WRITE setScrollPosition NOTIFY scrollPositionChanged)
    Q_PROPERTY(QString graphTitle READ graphTitle NOTIFY captionsChanged)
    Q_PROPERTY(QString titleX READ titleX NOTIFY captionsChanged)
    Q_PROPERTY(QString titleY READ titleY NOTIFY captionsChanged)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY captionsChanged)
    Q_PROPERTY(QColor color READ color NOTIFY captionsChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)

public:
    explicit BaseChart(QObject *parent = nullptr);

    QString graphTitle() const { return m_graphTitle; }
    void setGraphTitle(const QString &text) { setCaption(m_graphTitle, text); }
    QString titleX() const { return m_titleX; }
    void setTitleX(const QString &text) { setCaption(m_titleX, text); }
    QString titleY() const { return m_titleY; }
    void setTitleY(const QString &text) { setCaption(m_titleY, text); }

    /// The chart of one exercise shows its picture beside the title, in a ring of its colour if it has one.
    QString iconSource() const { return m_iconSource; }
    QColor color() const { return m_color; }
    void setColor(QRgb color);
    /// Takes an exercise's picture, and its name and axis titles in the current language.
    void describe(const ExerciseVO &exercise);

    /// Only a selectable chart can be selected, which draws a frame around it.
    void setSelectable(bool selectable) { m_selectable = selectable; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    /// Whether a tap on an item opens its callout.
    void setItemSelectionEnabled(bool enabled) { m_itemSelectionEnabled = enabled; }
    const std::optional<ChartCallout> &callout() const { return m_callout; }
    /// Closes the callout.
    Q_INVOKABLE void removeSelection();

    void setCanvasPaddings(const QMarginsF &paddings);
    /// Whether the x range starts at the smallest x instead of at 0.
    void setValidateMinimum(bool validate);
    void setWindow(const DayRange &days);

    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size);
    qreal scrollPosition() const { return m_scrollPosition; }
    void setScrollPosition(qreal position);

    const ChartScene &scene() const { return m_scene; }
    QRectF canvas() const { return m_scene.canvas; }
    qreal canvasWidth() const { return m_scene.canvasWidth; }
    /// Where a point of the scene shows in the chart.
    QPointF mapFromScene(QPointF point) const { return point + canvas().topLeft() - QPointF(m_scrollPosition, 0); }

    /// `point` is in the chart.
    Q_INVOKABLE void tap(QPointF point);

signals:
    /// Anywhere on the chart.
    void tapped();

    void sceneChanged();
    void scrollPositionChanged();
    void captionsChanged();
    void selectedChanged();
    void calloutChanged();

protected:
    /// For a chart whose title stands beside an exercise's picture.
    static constexpr QMarginsF TILE_PADDINGS{40, 70, 10, 50};
    /// A callout needs this much room beyond its content to open to the right.
    static constexpr qreal CALLOUT_ROOM = 20;

    static QString localized(const QString &key);

    virtual ChartScene drawData(const ChartFrame &frame) const = 0;
    /// None for a chart whose items have no callout.
    virtual std::optional<CalloutContent> createPopupContent(qsizetype index) const;
    virtual bool fitsRightOf(const ChartItemRenderer &item, qreal contentWidth) const;
    /// `point` is in the scene.
    virtual void onClick(QPointF point);

    void redraw();

private:
    void setCaption(QString &caption, const QString &text);
    void createPopup(const ChartItemRenderer &item);

    QString m_graphTitle;
    QString m_titleX;
    QString m_titleY;
    QString m_iconSource;
    QColor m_color = Qt::transparent;

    QSizeF m_size{0, 0};
    QMarginsF m_paddings{50, 40, 10, 50};
    ChartFrame m_frame;
    ChartScene m_scene;
    qreal m_scrollPosition = 0;

    std::optional<ChartCallout> m_callout;
    bool m_itemSelectionEnabled = false;
    bool m_selectable = false;
    bool m_selected = false;
};
