#pragma once

#include "ui/popup/MessagePopup.h"

/// The message dialog of the settings screen.
class SettingsMessagePopup : public MessagePopup
{
    Q_OBJECT
};
