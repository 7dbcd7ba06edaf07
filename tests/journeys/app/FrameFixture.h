#pragma once

#include "support/AppFixture.h"

#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/view/BaseDataView.h"

/// A screen that writes down what the frame does to it.
class SampleView : public BaseDataView, public ITourGuide
{
public:
    static inline QStringList events;

    ~SampleView() override { note("destroyed"); }

    QUrl skinUrl() const override { return QUrl::fromLocalFile(sourcePath("tests/journeys/app/SampleViewSkin.qml")); }

    void loadData() override
    {
        note("load");
        if (data())
            show();
    }

    void onViewDeactivate() override
    {
        BaseDataView::onViewDeactivate();
        note("leave");
    }

    void setState(const ViewStateVO &state) override { note("state " + state.name); }

    QList<HelpDataVO> getHelpItems() override
    {
        return {HelpDataVO{.header = "New ID", .helpText = "Create a training\\nfor a new trainee."}.around(
                    helpRect("firstTile")),
                HelpDataVO{.header = "Reports", .helpText = "See how your trainees are doing.", .scrollPosition = 120}
                    .around(helpRect("secondTile"))};
    }

    QList<HelpDataVO> getFirstTimeLoginHelpItems() override { return getHelpItems(); }

private:
    void note(const QString &event) const { events.append(objectName() + ' ' + event); }
};

/// The app with sample screens in place of the features', so that only the frame is under test.
class FrameFixture : public AppFixture
{
protected:
    /// Ends on a sample home screen.
    void signInToSamples()
    {
        launch();
        ViewRegistry::add<SampleView>(AppViews::HOME_VIEW, {.rebuilt = true});
        ViewRegistry::add<SampleView>(AppViews::SETTINGS_VIEW);
        signIn("coach");
        SampleView::events.clear();
    }

    QObject context;
};
