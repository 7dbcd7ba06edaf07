#pragma once

#include "base/reflections/BaseVO.h"

#include <QObject>

/// The data of a screen or page. It tells when all of it has arrived, and when it has been emptied for a new load.
class ViewVO : public QObject, public BaseVO
{
    Q_OBJECT

public:
    explicit ViewVO(QObject *parent = nullptr);

    bool allDataLoaded() const { return m_allDataLoaded; }
    /// Announces `change` each time it is given true.
    void setAllDataLoaded(bool loaded);

    /// The load has ended without completing the record, which stays so until it is reset.
    bool hasFailed() const { return m_failed; }
    void setFailed();

    /// An override empties its own parts first.
    virtual void reset();

signals:
    void change();
    void clear();
    void failed();
    void allDataLoadedChanged();

protected:
    /// A copy has the state of its source, but neither its parent nor its listeners.
    ViewVO(const ViewVO &other);

private:
    bool m_allDataLoaded = false;
    bool m_failed = false;
};

/// View data whose parts arrive one by one. It is complete when the last of them has arrived.
class CountingViewVO : public ViewVO
{
    Q_OBJECT

public:
    void reset() override;

protected:
    explicit CountingViewVO(int partCount, QObject *parent = nullptr);

    /// Called by the setter of each part. Parts beyond the count announce nothing.
    void countPart();

private:
    int m_partCount;
    int m_loaderCounter = 0;
};
