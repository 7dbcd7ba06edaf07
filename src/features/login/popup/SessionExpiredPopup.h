#pragma once

#include "ui/popup/MessagePopup.h"

/// Tells the user that their session has ended. It looks and acts like any message.
class SessionExpiredPopup : public MessagePopup
{
    Q_OBJECT
};
