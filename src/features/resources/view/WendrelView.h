#pragma once

#include "base/platform/Timer.h"
#include "features/resources/model/WendrelModel.h"
#include "ui/view/BaseView.h"
#include "ui/widgets/paging/LazyPaginationContainer.h"

/// The resource centre: a page for each track, side by side, and a hidden button that resets the user's progress
/// when it is held for three seconds.
class WendrelView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(LazyPaginationContainer *pages READ pages CONSTANT)
    /// False while a video or a quiz is being opened or shown.
    Q_PROPERTY(bool interactive READ isInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(QString resetLabel READ resetLabel NOTIFY stringsChanged)
    /// The server has answered with no tracks.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY pagesChanged)

public:
    static constexpr std::chrono::milliseconds RESET_HOLD{3000};

    explicit WendrelView(QObject *parent = nullptr);

    void onViewActivate() override;
    void onViewDeactivate() override;
    void loadData() override;
    QList<HelpDataVO> getHelpItems() override;

    LazyPaginationContainer *pages() { return &m_pages; }
    bool isInteractive() const { return !m_model->mainViewState()->isDetails(); }
    static QString resetLabel();
    bool isEmpty() const { return m_loaded && m_model->tracks().isEmpty(); }

    /// The hold on the reset button begins, and ends by a lift or by leaving the button.
    Q_INVOKABLE void onResetPress();
    Q_INVOKABLE void onResetRelease();

signals:
    void interactiveChanged();
    void pagesChanged();

private:
    void buildPages(const TrackList &tracks);
    void askForReset();

    WendrelModel *m_model;
    LazyPaginationContainer m_pages{this};
    Timer m_resetHold{this};
    bool m_loaded = false;
};
