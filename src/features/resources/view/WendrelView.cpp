/*
 * Shows the tracks as pages of a lazy container and watches a held button that leads to a reset
 * prompt. loadData asks the controller for the data, and the model's wendrelDataChange brings the
 * tracks to buildPages, which replaces the whole set of pages. Deactivation empties the container
 * again, so the pages depend on the data being announced anew.
 */
#include "features/resources/view/WendrelView.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/util/MeasureUtil.h"
#include "features/resources/controller/WendrelController.h"
#include "features/resources/view/BaseTrackView.h"
#include "session/model/MainModel.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/PopupFactory.h"

namespace {

/// The page that settles how recoloured tiles look waits this many frames.
constexpr int REDRAW_FRAMES = 10;
constexpr double HELP_LABEL_Y = 300;

// The descriptor carries a factory, so no page is created here. It refers to the track by raw
// pointer and does not keep it alive; the track must outlast the descriptor.
LazyBaseViewVO pageFor(const std::shared_ptr<TrackVO> &track)
{
    if (track->trackType == TrackVO::RESOURCE_CENTER)
        return {[] { return new ResourceCenterView; }, track.get(), {}};
    return {[] { return new TrackView; }, track.get(), {}};
}

} // namespace

WendrelView::WendrelView(QObject *parent)
    : BaseView(parent)
    , m_model(WendrelModel::instance())
{
    // One hold asks only once, however long the button stays down.
    m_resetHold.setSingleShot(true);
    connect(&m_resetHold, &Timer::timeout, this, &WendrelView::askForReset);
    connect(m_model->mainViewState(), &WendrelVO::viewStateChanged, this, &WendrelView::interactiveChanged);
    connect(m_model, &WendrelModel::wendrelDataChange, this, &WendrelView::buildPages);
    connect(m_model, &WendrelModel::resourcesStatesUpdated, this,
            [this] { MeasureUtil::callAfterNFrames(REDRAW_FRAMES, this, [this] { m_pages.invalidateCache(); }); });
}

void WendrelView::onViewActivate()
{
    m_pages.changePage(0, 0, false);
    BaseView::onViewActivate();
}

void WendrelView::onViewDeactivate()
{
    BaseView::onViewDeactivate();
    WendrelController::instance()->leaveScreen();
    // A hold still running would otherwise open the prompt after the view has been left.
    m_resetHold.stop();
    m_pages.setDescriptors({});
    m_pages.init();
    // Cleared before the signal, so that a view emptied here is not taken for an answer without
    // tracks.
    m_loaded = false;
    emit pagesChanged();
}

void WendrelView::loadData()
{
    WendrelController::instance()->getWendrelData();
    WendrelController::instance()->setMainState();
    updateStrings();
}

void WendrelView::buildPages(const TrackList &tracks)
{
    QList<LazyBaseViewVO> descriptors;
    for (const std::shared_ptr<TrackVO> &track : tracks)
        descriptors.append(pageFor(track));
    m_pages.invalidateView();
    m_pages.setDescriptors(descriptors);
    m_pages.init();
    m_pages.show();
    // Set for an empty list too, which is how isEmpty tells an answer without tracks from no
    // answer yet.
    m_loaded = true;
    emit pagesChanged();
}

QString WendrelView::resetLabel()
{
    return MainModel::localized("devReset");
}

void WendrelView::onResetPress()
{
    // Interactivity is tested only as the press begins; after that, a release or the deactivation
    // of the view stops the timer.
    if (isInteractive())
        m_resetHold.start(RESET_HOLD);
}

void WendrelView::onResetRelease()
{
    m_resetHold.stop();
}

void WendrelView::askForReset()
{
    // The hold by itself resets nothing: devReset runs only from the handler of the OK button.
    PopupFactory::instance()->showPopup(PopupTypes::CONFIRM_POPUP,
                                        {.message = "Do you want to reset data?", .context = this, .okHandler = [] {
                                             WendrelController::instance()->devReset();
                                         }});
}

QList<HelpDataVO> WendrelView::getHelpItems()
{
    HelpDataVO help{.header = MainModel::localized("WendrelHelpHeader"),
                    .helpText = MainModel::localized("WendrelHelpText")};
    // Half of the width left over goes on each side: a label of 300 in a panel of 1000 would start
    // at 350.
    help.labelX = (AppConsts::TRAINING_EXPANDED_DETAILS_PANEL_WIDTH() - help.labelWidth) / 2;
    help.labelY = HELP_LABEL_Y * StyleConst::getContentScale();
    return {help};
}
