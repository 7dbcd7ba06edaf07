#pragma once

#include "base/platform/AppScope.h"
#include "features/account/platform/OnDemand.h"

/// The chime for a sent e-mail. A machine without audio stays silent.
class EmailSound : public Singleton<EmailSound>
{
public:
    void play();

private:
    friend class AppScope;
    EmailSound() = default;

    OnDemand m_player{"SoundPlayer.qml"};
};
