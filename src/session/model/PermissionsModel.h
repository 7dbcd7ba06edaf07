#pragma once

#include "base/platform/AppScope.h"

#include <QObject>
#include <QStringList>

class BaseUserVO;

/// What the home screen offers and what the user may edit.
struct AppCorePermissions
{
    bool createNewID = false;
    bool changeName = false;
    bool changeEmail = false;
    bool changePass = false;
    bool wendrel = false;
    bool reports = false;
    /// Everything but the resource centre is locked.
    bool wendrelOnly = false;
    bool createNewIDEnabled = false;

    bool operator==(const AppCorePermissions &) const = default;
};

/// What is loaded after login.
struct AppFacadePermissions
{
    bool canGetProducts = false;

    bool operator==(const AppFacadePermissions &) const = default;
};

/// Where the user may go after login, and which trainings they see.
struct AppTrainingAccessPermissions
{
    bool canGoToTrainingApp = false;
    bool canGoToAdminPanel = false;
    /// A first login leads to the administration panel and its tour.
    bool Pavlet4Access = false;
    bool showTrainings = false;
    bool showMyTraining = false;
    bool showProgressReport = false;

    bool operator==(const AppTrainingAccessPermissions &) const = default;
};

/// All permission flags of one user.
struct PermissionsTemplate
{
    AppCorePermissions core;
    AppFacadePermissions facade;
    AppTrainingAccessPermissions trainingAccess;

    /// Switches on the flag of each of the account's setting codes. Unknown codes mean nothing.
    void populateChanges(const QStringList &codes);

    bool operator==(const PermissionsTemplate &) const = default;
};

/// The permissions of the logged-in user. They outlast a logout, until the next login replaces them whole.
class PermissionsModel : public QObject, public Singleton<PermissionsModel>
{
    Q_OBJECT

public:
    /// The defaults of a role; nothing is allowed to an unknown one.
    static PermissionsTemplate getRoleTemplate(int role);

    const PermissionsTemplate &currentTemplate() const { return m_currentTemplate; }

    /// The role's defaults, with the flags of the setting codes switched on.
    void changeToRole(int role, const QStringList &codes = {});
    /// The whole rule of a login: the user's role, setting codes and accessible systems.
    void applyUser(const BaseUserVO &user);
    /// The resource centre lifts and sets this lock while the user works.
    void setWendrelOnly(bool wendrelOnly);

signals:
    void changed();

private:
    friend class AppScope;
    PermissionsModel() = default;

    void setCurrentTemplate(const PermissionsTemplate &permissions);

    PermissionsTemplate m_currentTemplate;
};
