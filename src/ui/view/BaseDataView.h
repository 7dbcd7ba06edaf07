#pragma once

#include "base/util/CallScope.h"
#include "ui/view/CachedView.h"

#include <tuple>
#include <utility>

/// A view that waits for its record under the spinner, fills itself when the record is complete, and empties itself
/// when the record is reset. Its container calls `show` and `hide`; a screen calls them as it is (de)activated.
class BaseDataView : public CachedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The record's load has ended without completing it: the view has nothing to show until it is reloaded.
    Q_PROPERTY(bool loadFailed READ hasLoadFailed NOTIFY loadFailedChanged)
    /// The view has filled itself from its complete record since it was given that record or the record was emptied.
    /// Until then what it holds is empty, or another load's, and its skin shows none of it.
    Q_PROPERTY(bool holdsData READ holdsData NOTIFY dataStateChanged)
    /// The view has yet to fill itself, and may still: its record is on its way, or will be once it is asked for.
    Q_PROPERTY(bool waits READ waits NOTIFY dataStateChanged)
    /// The view has yet to fill itself, and may still, while it is not shown, as under a finger or in a slide, where
    /// the application's spinner does not stand for it: its skin shows a spinner of its own.
    Q_PROPERTY(bool waitsUnseen READ waitsUnseen NOTIFY dataStateChanged)

public:
    explicit BaseDataView(QObject *parent = nullptr);
    ~BaseDataView() override;

    void setData(ViewVO *data) override;
    /// Makes the view fill itself again at its next loading check.
    void invalidateData() { m_dataInvalid = true; }

    bool isShown() const { return m_shown; }
    bool hasLoadFailed() const;
    bool holdsData() const { return m_holdsData && !hasLoadFailed(); }
    bool waits() const { return !m_holdsData && mayComplete(); }
    bool waitsUnseen() const { return !m_shown && waits(); }
    virtual void show();
    virtual void hide();
    /// Also keeps the view filled from its record while it is hidden. It raises no spinner meanwhile.
    void setStandingBy(bool standingBy) override;

signals:
    void viewDataLoaded();
    void loadFailedChanged();
    void dataStateChanged();
    /// Asks the paged container that holds this view to turn to another page.
    void goToView(int fromIndex, int toIndex);

protected:
    /// Fills the view from whatever the record holds, which may be nothing.
    virtual void commitData() {}
    virtual void clearView() { commitData(); }
    /// Called by `hide`. True drops the snapshot.
    virtual bool resetViewData() { return false; }
    virtual void onColorStyleChanged() {}

    /// The loading check.
    virtual void onViewDataChange();
    virtual void showActivityIndicator();
    virtual void hideActivityIndicator();

private:
    void commit();
    void onViewDataClear();
    void onLoadsAbandoned();
    bool isComplete() const { return data() && data()->allDataLoaded(); }
    /// Neither the record's failure nor a failure report has ended the wait for it.
    bool mayComplete() const { return isComplete() || !(m_loadAbandoned || (data() && data()->hasFailed())); }
    void setHoldsData(bool holds);
    void updateDataState();

    CallScope m_recordConnections;
    /// The commit a few frames after the record is complete. Another record, or this one emptied for a newer load,
    /// drops it: what it would show is no longer that load's answer.
    CallScope m_commit{m_recordConnections};
    bool m_dataInvalid = true;
    bool m_holdsData = false;
    bool m_shown = false;
    /// As last announced.
    std::tuple<bool, bool, bool> m_dataState{false, false, false};
    bool m_shownBefore = false;
    bool m_holdsSpinner = false;
    bool m_loadAbandoned = false; ///< The record will not become complete, so no spinner may wait for it.
};
