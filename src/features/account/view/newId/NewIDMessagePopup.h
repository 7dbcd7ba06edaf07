#pragma once

#include "ui/popup/MessagePopup.h"

/// The message dialog of the wizard and of the credentials dialog.
class NewIDMessagePopup : public MessagePopup
{
    Q_OBJECT
};
