#include "features/account/RegisterAccount.h"

#include "features/account/controller/SettingsController.h"
#include "ui/navigation/AppEvents.h"

void registerAccount()
{
    QObject::connect(AppEvents::instance(), &AppEvents::userSettingsLoaded, SettingsController::instance(),
                     &SettingsController::applyUserSettingsLocal);
}
