#pragma once

#include "base/util/CallScope.h"
#include "features/details/panel/TrainingSimpleView.h"
#include "session/business/NavigationEvent.h"
#include "ui/navigation/BaseTrainingPanel.h"
#include "ui/widgets/paging/LazyPaginationContainer.h"

#include <QRectF>
#include <QVariantAnimation>

#include <optional>

/// The sheet that slides in from the right to show one training: parked, narrow with the simple view, or wide with
/// its pages. The user drags and taps it; the app mostly moves it through `SHOW_USER_TRAINING_DETAILS`.
class TrainingDetailsPanel : public BaseTrainingPanel, public ILocalazable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TrainingSimpleView *trainingSimpleView READ trainingSimpleView CONSTANT)
    Q_PROPERTY(LazyPaginationContainer *trainingExtendedView READ trainingExtendedView CONSTANT)
    Q_PROPERTY(int handleWidth READ handleWidth CONSTANT)
    Q_PROPERTY(int simpleWidth READ simpleWidth CONSTANT)
    Q_PROPERTY(int extendedWidth READ extendedWidth CONSTANT)
    Q_PROPERTY(double x READ x NOTIFY moved)
    Q_PROPERTY(bool isWide READ showContentForExpandState NOTIFY moved)
    Q_PROPERTY(double simpleViewAlpha READ simpleViewAlpha NOTIFY moved)
    Q_PROPERTY(double extendedViewAlpha READ extendedViewAlpha NOTIFY moved)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(QRectF borderGap READ borderGap NOTIFY borderGapChanged)
    /// The help's veil begins right of the navigation panel; the part of the handle left of it is veiled here.
    Q_PROPERTY(double handleVeilWidth READ handleVeilWidth NOTIFY handleVeilChanged)

public:
    using State = TrainingDetailsPanelState;

    static constexpr int SWIPE_BUTTON_WIDTH = 40;

    TrainingDetailsPanel();

    /// The application's one panel.
    static TrainingDetailsPanel *instance();

    /// Builds the list of pages for the user who is logged in.
    void init();
    /// Returns to the first page, and has every other page load again on its next visit.
    void invalidateData();
    /// Leaves the screen at once, whatever it was doing or about to do.
    void dismiss();

    /// Where the panel rests or is headed.
    State state() const { return m_pendingState; }
    void setState(State state, bool animate = true);
    bool isShown() const override { return ::isShown(m_pendingState); }
    void executeAfterAnimationComplete(std::function<void()> function) override;

    /// Ends the request that the panel is serving, and moves to `state` two frames from now.
    void requestState(State state);
    /// Such a request is about to bring the panel out.
    bool isAboutToShow() const { return ::isShown(m_requestedState); }

    /// The selected row of the trainings list, in that screen's coordinates. The border opens where the row meets it.
    void setRendererBounds(const std::optional<QRectF> &bounds);
    QRectF borderGap() const;

    /// A press on the handle or the simple view, by the pointer's x in the application.
    Q_INVOKABLE void press(double pointerX);
    Q_INVOKABLE void moveTo(double pointerX);
    /// Ends a drag; without one it is a tap.
    Q_INVOKABLE void release();
    /// Ends a press that is no tap.
    Q_INVOKABLE void cancel();

    QList<HelpDataVO> getHelpItems() override;
    void updateStrings() override { m_simpleView.updateStrings(); }

    TrainingSimpleView *trainingSimpleView() { return &m_simpleView; }
    LazyPaginationContainer *trainingExtendedView() { return &m_extendedView; }
    static int handleWidth() { return SWIPE_BUTTON_WIDTH; }
    static int simpleWidth();
    static int extendedWidth();
    /// The rule along the sheet's left edge, which the handle's tab covers where it grows out of the sheet. It covers
    /// whole screen pixels, so that the rule ends on the same pixel as the tab: ending between two pixels, it was
    /// filled a pixel wider than the tab was clipped, and that pixel cut the tab off from the sheet.
    static double borderWidth();
    double x() const { return m_x; }
    bool isOnScreen() const override;
    double sheetLeft() const override { return m_x + SWIPE_BUTTON_WIDTH; }
    bool showContentForExpandState() const;
    double simpleViewAlpha() const;
    double extendedViewAlpha() const;
    double handleVeilWidth() const;

signals:
    /// An animated move begins.
    void stateChange();
    /// These three tell where the panel has arrived; `close` stands for both hidden states.
    void simple();
    void extended();
    void close();
    void dragStart();
    /// Also after a plain tap.
    void dragEnd();
    /// The last `requestState` was overtaken by another, by a move out of sight or by a logout.
    void requestEnded();

    void moved();
    void borderGapChanged();
    void handleVeilChanged();

private:
    struct Press
    {
        double startX = 0;
        double touchX = 0; ///< In the panel's own coordinates.
        bool swipe = false;
    };

    /// What the panel's views are told of its motion.
    enum class Motion {
        AboutToMove, ///< It still stands, and moves from the next frame on.
        Moved,       ///< It moved in this frame.
        Rests,       ///< It has come to rest, or a press moved it not.
    };

    bool isMoving() const { return m_animation.state() == QAbstractAnimation::Running; }
    void standBy();
    void setX(double x);
    void place(State state);
    void endRequest();
    void updatePictures(Motion motion);
    void holdRetakes(bool hold);
    void endHoldOnceStill();

    TrainingSimpleView m_simpleView{this};
    LazyPaginationContainer m_extendedView{this};
    QVariantAnimation m_animation;
    std::function<void()> m_animationEndHandler;
    CallScope m_request;
    CallScope m_liveContent;
    CallScope m_stillness;
    std::optional<Press> m_press;
    std::optional<QRectF> m_rendererBounds;
    State m_requestedState = State::UNDEFINED;
    State m_pendingState = State::COMPLETELY_HIDE;
    State m_state = State::COMPLETELY_HIDE; ///< Where it was last placed.
    double m_x = 0;
    bool m_underHelp = false;
};
