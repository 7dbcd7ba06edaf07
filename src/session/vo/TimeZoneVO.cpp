#include "session/vo/TimeZoneVO.h"

namespace {

constexpr int SHORT_NAME_LENGTH = 6;

} // namespace

TimeZoneVO::TimeZoneVO(int offset, QString name)
    : m_name(std::move(name))
{
    id = offset;
}

QString TimeZoneVO::shortName() const
{
    return m_name.left(SHORT_NAME_LENGTH);
}

QString TimeZoneVO::title() const
{
    return m_name.size() < SHORT_NAME_LENGTH ? m_name : m_name.mid(SHORT_NAME_LENGTH);
}
