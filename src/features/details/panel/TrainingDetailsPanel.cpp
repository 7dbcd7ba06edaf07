#include "features/details/panel/TrainingDetailsPanel.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/util/Logger.h"
#include "base/util/MeasureUtil.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/pages/TrainingPages.h"
#include "session/model/MainModel.h"
#include "session/model/PermissionsModel.h"
#include "ui/help/HelpOverlay.h"
#include "ui/navigation/UIUtil.h"
#include "ui/theme/Theme.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using enum TrainingDetailsPanelState;

constexpr int NAV = AppConsts::NAVIGATION_PANEL_WIDTH;
constexpr int HANDLE = TrainingDetailsPanel::SWIPE_BUTTON_WIDTH;
/// The rule's width by design; see `borderWidth`.
constexpr int BORDER_WIDTH = 2;
constexpr double FADE_DISTANCE = 200;
/// A finger trembles: a smaller move is still part of a tap.
constexpr double TAP_SLOP = 4;

double positionOf(TrainingDetailsPanelState state)
{
    switch (state) {
    case HIDE:
        return StyleConst::APP_WIDTH() - HANDLE;
    case SIMPLE:
        return StyleConst::APP_WIDTH() - HANDLE - AppConsts::TRAINING_DETAILS_PANEL_WIDTH;
    case EXTENDED:
        return NAV - HANDLE;
    case COMPLETELY_HIDE:
    case UNDEFINED:
        break;
    }
    return StyleConst::APP_WIDTH();
}

double hideThreshold()
{
    return StyleConst::APP_WIDTH() - 200 - NAV;
}

double expandThreshold()
{
    return StyleConst::APP_WIDTH() / 2 - NAV;
}

TrainingDetailsPanelState stateAfterDragTo(double x)
{
    if (x > hideThreshold())
        return HIDE;
    if (x <= expandThreshold())
        return EXTENDED;
    Logger::logDebug("stopMoving");
    return SIMPLE;
}

QString nameOf(TrainingDetailsPanelState state)
{
    constexpr const char *NAMES[] = {"HIDE", "COMPLETELY_HIDE", "SIMPLE", "EXTENDED", "UNDEFINED"};
    return NAMES[static_cast<int>(state)];
}

/// A sheet that lies between screen pixels is blended from its neighbours pixel by pixel, in every frame of a slide,
/// and a picture of it, taken on whole pixels, would start the slide with a jump. So the panel rests and moves on them.
double onScreenPixels(double x)
{
    const double scale = StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_X();
    return std::round(x * scale) / scale;
}

double fadedBy(double distance)
{
    return std::clamp(1 - distance / FADE_DISTANCE, 0.0, 1.0);
}

} // namespace

TrainingDetailsPanel::TrainingDetailsPanel()
    : m_x(positionOf(COMPLETELY_HIDE))
{
    m_simpleView.setData(TrainingModel::instance()->extendedTrainingInfo());

    m_animation.setDuration(Theme::duration());
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &x) {
        if (isMoving())
            setX(x.toDouble());
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] { place(m_pendingState); });

    connect(MainModel::instance(), &MainModel::goToHome, this, [this] {
        if (isShown())
            setState(COMPLETELY_HIDE);
    });
    connect(MainModel::instance(), &MainModel::goToHome, this, &TrainingDetailsPanel::standBy);
    connect(UIUtil::getHelpOverlay(), &HelpOverlay::visibleChanged, this, [this](bool visible) {
        m_extendedView.setShowControls(!visible);
        m_underHelp = visible;
        emit handleVeilChanged();
    });
    connect(this, &TrainingDetailsPanel::moved, this, &TrainingDetailsPanel::handleVeilChanged);
}

double TrainingDetailsPanel::handleVeilWidth() const
{
    if (!m_underHelp)
        return 0;
    return std::clamp(AppConsts::NAVIGATION_PANEL_WIDTH - m_x, 0.0, double(SWIPE_BUTTON_WIDTH));
}

TrainingDetailsPanel *TrainingDetailsPanel::instance()
{
    return qobject_cast<TrainingDetailsPanel *>(UIUtil::getTrainingPanel());
}

void TrainingDetailsPanel::init()
{
    m_extendedView.setDescriptors(TrainingPages::forCurrentUser());
    m_extendedView.init();
}

/// The first training that a coach opens after signing in would have the panel's skin and its first page's made in the
/// frames in which the panel first moves. A coach reads the home screen, or the trainings list, before opening one:
/// while they stand, both skins are made, a little in each idle frame, and drawn once off the screen, so that the
/// first slide only shows them. The pages are built anew for each user, so this comes with each coach's first home.
void TrainingDetailsPanel::standBy()
{
    // A trainee, or a user of the resource centre alone, opens no training.
    const PermissionsTemplate &permissions = PermissionsModel::instance()->currentTemplate();
    if (!permissions.trainingAccess.showTrainings || permissions.core.wendrelOnly)
        return;
    setStandingBy(true);
    // A finger that drags the panel shows its views before the panel arrives and shows them.
    m_simpleView.setStandingBy(true);
    m_extendedView.standByFirstPage();
}

void TrainingDetailsPanel::invalidateData()
{
    m_extendedView.invalidateView();
    m_simpleView.setStandingBy(true);
    m_extendedView.standByFirstPage();
    // A panel that stays wide open has no arrival at which to show its first page.
    if (m_state == EXTENDED && !isMoving())
        m_extendedView.show();
}

void TrainingDetailsPanel::dismiss()
{
    endRequest();
    m_animationEndHandler = nullptr;
    setState(COMPLETELY_HIDE, false);
}

void TrainingDetailsPanel::setState(State state, bool animate)
{
    if ((state == m_state && !isMoving()) || (state == UNDEFINED && animate))
        return;
    m_pendingState = state;
    m_press.reset();
    if (isMoving())
        Logger::logError("Training Details Panel setState: " + nameOf(state) + " previous animation is plaing!!!!");
    m_animation.stop();
    if (!isShown())
        endRequest();
    if (!animate) {
        place(state);
        return;
    }
    updatePictures(Motion::AboutToMove);
    emit stateChange();
    m_animation.setStartValue(m_x);
    m_animation.setEndValue(positionOf(state));
    m_animation.start();
}

void TrainingDetailsPanel::place(State state)
{
    m_state = state;
    if (state != UNDEFINED) {
        setX(positionOf(state));
        state == SIMPLE ? m_simpleView.show() : m_simpleView.hide();
        state == EXTENDED ? m_extendedView.show() : m_extendedView.hide();
        updatePictures(Motion::Rests);
        if (state == SIMPLE)
            emit simple();
        else if (state == EXTENDED)
            emit extended();
        else
            emit close();
    }
    if (const auto handler = std::exchange(m_animationEndHandler, nullptr))
        handler();
}

void TrainingDetailsPanel::executeAfterAnimationComplete(std::function<void()> function)
{
    if (isMoving())
        m_animationEndHandler = std::move(function);
    else
        function();
}

void TrainingDetailsPanel::requestState(State state)
{
    endRequest();
    m_requestedState = state;
    MeasureUtil::callAfterNFrames(2, m_request.context(),
                                  [this] { setState(std::exchange(m_requestedState, UNDEFINED)); });
}

void TrainingDetailsPanel::endRequest()
{
    m_request.reset();
    m_requestedState = UNDEFINED;
    emit requestEnded();
}

/// Where the window renders in software the panel slides still pictures of its views, and here it decides when:
/// - `AboutToMove`: a press, since a drag or a tap moves the panel; the first move of a drag, since a move that ran at
///   the press may have placed the panel and brought the views to life since; and the start of a slide. The pictures
///   are taken now, in a frame in which the panel still stands, of both views: the one that fades out moves as much
///   as the one that fades in.
/// - `Moved`: no view's picture is taken anew from the first move until the panel stands, not even in the slow end of
///   a slide, where its x on whole pixels may stay for a frame or more while it still moves. A view that filled itself
///   meanwhile is taken again in the first frame in which the panel stands.
/// - `Rests`: the views go live again four frames later.
void TrainingDetailsPanel::updatePictures(Motion motion)
{
    switch (motion) {
    case Motion::AboutToMove:
        m_liveContent.reset();
        m_extendedView.rasterize();
        m_simpleView.rasterize();
        break;
    case Motion::Moved:
        holdRetakes(true);
        MeasureUtil::callAfterNFrames(1, m_stillness.renew(), [this] { endHoldOnceStill(); });
        break;
    case Motion::Rests:
        MeasureUtil::callAfterFourFrames(m_liveContent.renew(), [this] {
            m_simpleView.derasterize();
            m_extendedView.derasterize();
        });
        break;
    }
}

void TrainingDetailsPanel::holdRetakes(bool hold)
{
    m_simpleView.holdRetakes(hold);
    m_extendedView.holdRetakes(hold);
}

void TrainingDetailsPanel::endHoldOnceStill()
{
    if (isMoving())
        MeasureUtil::callAfterNFrames(1, m_stillness.context(), [this] { endHoldOnceStill(); });
    else
        holdRetakes(false);
}

void TrainingDetailsPanel::press(double pointerX)
{
    if (UIUtil::getHelpOverlay()->isVisible())
        return;
    m_state = UNDEFINED;
    m_press = Press{.startX = pointerX, .touchX = pointerX - m_x};
    updatePictures(Motion::AboutToMove);
    emit dragStart();
}

void TrainingDetailsPanel::moveTo(double pointerX)
{
    if (!m_press || (!m_press->swipe && std::abs(pointerX - m_press->startX) < TAP_SLOP))
        return;
    if (!std::exchange(m_press->swipe, true)) {
        // A move that ran at the press gives way to the finger, or has placed the panel since.
        m_animation.stop();
        m_state = UNDEFINED;
        updatePictures(Motion::AboutToMove);
    }
    setX(std::clamp(pointerX - m_press->touchX, positionOf(EXTENDED), positionOf(HIDE)));
}

void TrainingDetailsPanel::release()
{
    const bool isTap = m_press && !m_press->swipe;
    cancel();
    if (!isTap)
        return;
    if (m_pendingState == SIMPLE)
        setState(EXTENDED);
    else if (m_pendingState == HIDE || m_pendingState == EXTENDED)
        setState(SIMPLE);
}

void TrainingDetailsPanel::cancel()
{
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!press)
        return;
    if (press->swipe)
        setState(stateAfterDragTo(m_x));
    else if (!isMoving())
        updatePictures(Motion::Rests);
    emit dragEnd();
}

void TrainingDetailsPanel::setRendererBounds(const std::optional<QRectF> &bounds)
{
    m_rendererBounds = bounds;
    emit borderGapChanged();
}

QRectF TrainingDetailsPanel::borderGap() const
{
    const double edge = m_x - NAV + HANDLE - borderWidth();
    if (!m_rendererBounds || edge <= m_rendererBounds->left() || edge >= m_rendererBounds->right())
        return {};
    return {0, m_rendererBounds->top() + BORDER_WIDTH, borderWidth(), m_rendererBounds->height() - 2 * BORDER_WIDTH};
}

QList<HelpDataVO> TrainingDetailsPanel::getHelpItems()
{
    if (m_pendingState == EXTENDED)
        return m_extendedView.getHelpItems();
    const QQuickItem *handle = findItem("swipeButton");
    if (m_pendingState != SIMPLE || !handle)
        return {};
    HelpDataVO bubble = HelpDataVO::numbered("TrainingsSimple", 1);
    bubble.circleX = UIUtil::localToGlobal(handle).x();
    bubble.circleY = UIUtil::localToGlobal(handle).y();
    bubble.paddingLeft = -150;
    bubble.paddingTop = -70;
    bubble.labelWidth = 370;
    return {bubble};
}

int TrainingDetailsPanel::simpleWidth()
{
    return AppConsts::TRAINING_DETAILS_PANEL_WIDTH;
}

int TrainingDetailsPanel::extendedWidth()
{
    return AppConsts::TRAINING_EXPANDED_DETAILS_PANEL_WIDTH();
}

/// The nearest whole number of screen pixels, a half rounded down to the thinner rule: two and a half become two.
double TrainingDetailsPanel::borderWidth()
{
    const double scale = StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_X();
    return std::max(1.0, std::ceil(BORDER_WIDTH * scale - 0.5)) / scale;
}

bool TrainingDetailsPanel::isOnScreen() const
{
    return m_x < positionOf(COMPLETELY_HIDE);
}

bool TrainingDetailsPanel::showContentForExpandState() const
{
    return m_x < expandThreshold();
}

double TrainingDetailsPanel::simpleViewAlpha() const
{
    return fadedBy(expandThreshold() - m_x);
}

double TrainingDetailsPanel::extendedViewAlpha() const
{
    return fadedBy(m_x - positionOf(EXTENDED));
}

void TrainingDetailsPanel::setX(double x)
{
    x = onScreenPixels(x);
    const bool wasOnScreen = isOnScreen();
    if (std::exchange(m_x, x) == x)
        return;
    if (isOnScreen() != wasOnScreen)
        emit onScreenChanged();
    updatePictures(Motion::Moved);
    emit moved();
    emit borderGapChanged();
}
