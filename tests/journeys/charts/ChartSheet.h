/*
 * Puts charts of every kind used by the tests on one screen and hands them to its QML skin by
 * name, while tests fill them directly through the members. The page is a constant property, so it
 * has to be set before the screen is built.
 */
#pragma once

#include "charts/tiles/GameGraphTiles.h"
#include "charts/tiles/GameGraphsListComponent.h"
#include "charts/view/ColumnChart.h"
#include "charts/view/DoseDetailedOverlay.h"
#include "charts/view/LineChart.h"
#include "support/ScopedTest.h"
#include "ui/view/BaseView.h"

/// A screen with every kind of chart, at the sizes that the training's pages give them.
class ChartSheet : public BaseView
{
    Q_OBJECT

    Q_PROPERTY(QString page MEMBER page CONSTANT)
    Q_PROPERTY(QVariantMap charts READ charts CONSTANT)

public:
    /// "days", "exercises" or "session".
    static inline QString page;
    // Points to the sheet built last and is not cleared, so it may be used only while that screen
    // exists.
    static inline ChartSheet *current = nullptr;

    ChartSheet() { current = this; }

    QUrl skinUrl() const override
    {
        return QUrl::fromLocalFile(sourcePath("tests/journeys/charts/ChartSheetSkin.qml"));
    }

    QVariantMap charts()
    {
        // The keys are the names by which the skin finds its charts; a renamed key has to change
        // there too.
        QVariantMap byName;
        const std::pair<const char *, QObject *> all[] = {{"index", &index},     {"time", &time},   {"scores", &scores},
                                                          {"tiles", &exercises}, {"day", &day},     {"list", &list},
                                                          {"overlay", &overlay}, {"blank", &blank}, {"none", &none}};
        for (const auto &[name, chart] : all)
            byName.insert(name, QVariant::fromValue(chart));
        return byName;
    }

    ColumnChart index{this};
    ColumnChart time{this};
    LineChart scores{this};
    ColumnChart blank{this};
    LineChart none{this};
    GameGraphTiles exercises{this};
    SessionChart day{this};
    GameGraphsListComponent list{this};
    DoseDetailedOverlay overlay{this};
};
