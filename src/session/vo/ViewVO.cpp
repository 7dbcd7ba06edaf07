#include "session/vo/ViewVO.h"

#include <utility>

ViewVO::ViewVO(QObject *parent)
    : QObject(parent)
{
}

ViewVO::ViewVO(const ViewVO &other)
    : QObject(nullptr)
    , BaseVO(other)
    , m_allDataLoaded(other.m_allDataLoaded)
{
}

void ViewVO::setAllDataLoaded(bool loaded)
{
    if (std::exchange(m_allDataLoaded, loaded) != loaded)
        emit allDataLoadedChanged();
    if (loaded)
        emit change();
}

void ViewVO::setFailed()
{
    if (!std::exchange(m_failed, true))
        emit failed();
}

void ViewVO::reset()
{
    m_failed = false;
    setAllDataLoaded(false);
    emit clear();
}

CountingViewVO::CountingViewVO(int partCount, QObject *parent)
    : ViewVO(parent)
    , m_partCount(partCount)
{
}

void CountingViewVO::reset()
{
    m_loaderCounter = 0;
    ViewVO::reset();
}

void CountingViewVO::countPart()
{
    if (++m_loaderCounter == m_partCount)
        setAllDataLoaded(true);
}
