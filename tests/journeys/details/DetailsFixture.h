#pragma once

#include "charts/geometry/Axis.h"
#include "charts/view/BaseChart.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/panel/TrainingDetailsPanel.h"
#include "session/business/Commands.h"
#include "support/AppFixture.h"
#include "ui/help/HelpOverlay.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"

#include <QQuickItem>

/// Base of the journeys that open the training details panel.
class DetailsFixture : public AppFixture
{
protected:
    using enum TrainingDetailsPanelState;
    using AppFixture::AppFixture;

    /// The method that answers with a training's header.
    static constexpr const char *HEADER_METHOD = "get_view_training_layout_training_data";

    static TrainingDetailsPanel *panel() { return TrainingDetailsPanel::instance(); }
    static ExtendedTrainingInfo *info() { return TrainingModel::instance()->extendedTrainingInfo(); }
    static int page() { return panel()->trainingExtendedView()->selectedIndex(); }
    static bool isBlocked() { return UIController::instance()->isInputBlocked(); }

    /// Asks for a training as a link or a tile does, and lets no time pass.
    static void request(const QString &user, TrainingDetailsPanelState state)
    {
        Commands::runEvent(NavigationEvent::SHOW_USER_TRAINING_DETAILS, {user, state});
    }

    void open(const QString &user, TrainingDetailsPanelState state = EXTENDED)
    {
        request(user, state);
        settle();
    }

    void turnTo(int index)
    {
        tap(find("paginationDots." + QString::number(index), find("trainingExtendedView")));
        waitUntil([] { return !isBlocked(); }, "the page has its data");
    }

    /// On the training settings page, extends the training by a plain plan: the second where it is offered two.
    void extendByPlainPlan()
    {
        drag("contentScroller", {0, -600});
        settle();
        tap("extendedTrainingButton");
        if (isShown("planButton.1"))
            tap("planButton.1");
        settle();
    }

    /// Each day label and bubble of the page's charts lies whole within its chart and within the page's margins, and
    /// each label clear of the one before it by a blank.
    void expectChartsWithinTheMargins(const char *pageName)
    {
        QQuickItem *page = find(pageName);
        const QRectF margins = bounds(find("contentHolder", page));
        QList<QQuickItem *> skins;
        for (const char *name :
             {"indexGraphComponent", "timeGraph", "memoryZRTGraph", "instructionsZRTGraph", "mathZRTGraph", "gameTile"})
            skins += findAll(name, page);
        for (QQuickItem *skin : std::as_const(skins)) {
            if (!skin->isVisible())
                continue;
            const std::string name = skin->objectName().toStdString();
            const BaseChart &chart = *skin->property("chart").value<BaseChart *>();
            ASSERT_FALSE(chart.scene().xLabels.isEmpty()) << name;
            qreal right = -std::numeric_limits<qreal>::infinity();
            for (const ChartLabel &label : chart.scene().xLabels) {
                const qreal half = Axis::labelWidth(label.text, label.strong) / 2;
                const qreal centre = chart.mapFromScene(label.centre).x();
                EXPECT_GE(centre - half, right + Axis::labelWidth(" ")) << name << " " << label.text.toStdString();
                right = centre + half;
                const QRectF chartBounds = bounds(skin);
                const QRectF text(chartBounds.left() + centre - half, chartBounds.top(), 2 * half,
                                  chartBounds.height());
                EXPECT_TRUE(liesWithin(text, chartBounds)) << name << " " << label.text.toStdString();
                EXPECT_TRUE(liesWithin(text, {margins.left(), text.top(), margins.width(), text.height()}))
                    << name << " " << label.text.toStdString() << ": the page's margin";
            }
            if (QQuickItem *bubble = find("highestValue", skin); bubble && bubble->isVisible()) {
                const QRectF shown = bounds(bubble);
                EXPECT_TRUE(liesWithin(shown, {margins.left(), shown.top(), margins.width(), shown.height()}))
                    << name << "'s bubble: the page's margin";
            }
        }
    }

    /// Opens the help, takes a picture of each of its pages, and closes it again.
    int readHelp(const QString &name)
    {
        tap("helpButton");
        const int count = UIUtil::getHelpOverlay()->pageCount();
        for (int i = 0; i < count; ++i) {
            screenshot(name + "-help-" + QString::number(i + 1));
            press(Qt::Key_Right);
            settle();
        }
        tap("helpButton");
        return count;
    }
};
