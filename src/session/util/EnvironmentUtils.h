#pragma once

#include "base/platform/AppScope.h"
#include "session/vo/EnvironmentInfoVO.h"

/// Keeps the environment record, which is built once for the run.
class EnvironmentUtils : public Singleton<EnvironmentUtils>
{
public:
    static const EnvironmentInfoVO &getDefaultEnvironmentInfo() { return instance()->m_info; }

private:
    friend class AppScope;
    EnvironmentUtils();

    EnvironmentInfoVO m_info;
};
