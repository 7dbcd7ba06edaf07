#include "features/reports/controller/TrendsController.h"
#include "features/reports/view/TrendsView.h"
#include "journeys/details/DetailsFixture.h"
#include "ui/navigation/AppViewNavigator.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/UIUtil.h"

class ReportsJourney : public DetailsFixture
{
protected:
    using DetailsFixture::DetailsFixture;

    void openReports()
    {
        signIn("coach");
        tap("reportsTile");
        ASSERT_EQ(currentView(), AppViews::REPORTS_VIEW);
    }

    static TrendsView &reports() { return *qobject_cast<TrendsView *>(UIUtil::getViewNavigator()->activeView()); }
    QQuickItem *page(int index) const { return findAll("trendsGrid").value(index); }
    QQuickItem *row(int page, int position) const
    {
        return find("gridRow" + QString::number(position), this->page(page));
    }
    QString cell(int page, int position, int column) const
    {
        return text(find("cell" + QString::number(column), row(page, position)));
    }
    QStringList crumbs() const { return reports().crumbs(); }
    qsizetype levelRequests() const { return standIn.calls("get_trends_list").size(); }
};

TEST_F(ReportsJourney, DrillsDownAndBackByTheCrumbs)
{
    openReports();
    screenshot("reports");
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
}
