/*
 * Builds a user's permissions in layers: the role's defaults, then the flags that setting codes
 * switch on, then, for a login, the systems the account may enter. changeToRole and applyUser each
 * start from a fresh template, so nothing of the previous user carries over, while setWendrelOnly
 * edits a copy of the current one. All three end in setCurrentTemplate, which alone stores the
 * result and emits the signal.
 */
#include "session/model/PermissionsModel.h"

#include "base/reflections/Ecma.h"
#include "session/model/UserRoleType.h"
#include "session/vo/BaseUserVO.h"

#include <QHash>

namespace {

// The ids in `InitOptionsVO::accessToSystems`.
constexpr double TRAINING_APP_SYSTEM = 3;
constexpr double ADMIN_PANEL_SYSTEM = 4;

constexpr int ADMIN_PANEL_CODE = 157;

} // namespace

void PermissionsTemplate::populateChanges(const QStringList &codes)
{
    // The map points into this very object, so it has to be built anew on each call and cannot be
    // static.
    const QHash<int, bool *> permissionMap{
        {ADMIN_PANEL_CODE, &trainingAccess.canGoToAdminPanel},
        {160, &core.createNewIDEnabled},
        {192, &core.wendrelOnly},
        {193, &core.reports},
        {194, &trainingAccess.Pavlet4Access},
        {199, &core.wendrel},
    };
    for (const QString &code : codes) {
        // An unknown code yields a null pointer and is skipped. Flags are only switched on here,
        // so repeated codes and their order make no difference.
        if (bool *flag = permissionMap.value(Ecma::toInt32(Ecma::parseInt(code))))
            *flag = true;
    }
}

PermissionsTemplate PermissionsModel::getRoleTemplate(int role)
{
    switch (role) {
    case UserRoleType::COACH:
        return {
            .core = {.createNewID = true, .changeName = true, .changeEmail = true, .changePass = true, .wendrel = true},
            .facade = {.canGetProducts = true},
            .trainingAccess = {.showTrainings = true, .showProgressReport = true},
        };
    case UserRoleType::TRAINEE:
        return {.core = {.changePass = true}, .trainingAccess = {.showMyTraining = true}};
    default:
        return {};
    }
}

void PermissionsModel::changeToRole(int role, const QStringList &codes)
{
    PermissionsTemplate permissions = getRoleTemplate(role);
    permissions.populateChanges(codes);
    setCurrentTemplate(permissions);
}

void PermissionsModel::applyUser(const BaseUserVO &user)
{
    PermissionsTemplate permissions = getRoleTemplate(user.roleType());
    permissions.populateChanges(user.pavletSettings.value_or(QStringList()));

    AppTrainingAccessPermissions &access = permissions.trainingAccess;
    if (user.initOptions && user.initOptions->accessToSystems) {
        // An assignment, so the list of systems overrules what code 157 has just set. Without a
        // list, that flag stands and the training app stays closed.
        access.canGoToAdminPanel = user.initOptions->accessToSystems->contains(ADMIN_PANEL_SYSTEM);
        access.canGoToTrainingApp = user.initOptions->accessToSystems->contains(TRAINING_APP_SYSTEM);
    }
    if (user.pavletSettings) {
        // Code 193 opens the reports to a coach only; a trainee who has it loses the flag again.
        permissions.core.reports &= user.roleType() == UserRoleType::COACH;
        // With setting codes present, the panel needs both: systems 3 and 4 with the code 160
        // alone give true above and false here. Without setting codes, system 4 is enough.
        access.canGoToAdminPanel &= user.pavletSettings->contains(QString::number(ADMIN_PANEL_CODE));
    }
    setCurrentTemplate(permissions);
}

void PermissionsModel::setWendrelOnly(bool wendrelOnly)
{
    PermissionsTemplate permissions = m_currentTemplate;
    permissions.core.wendrelOnly = wendrelOnly;
    setCurrentTemplate(permissions);
}

void PermissionsModel::setCurrentTemplate(const PermissionsTemplate &permissions)
{
    if (m_currentTemplate == permissions)
        return;
    m_currentTemplate = permissions;
    emit changed();
}
