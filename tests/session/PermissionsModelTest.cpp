/*
 * Checks how a role's default permissions, the codes in pavletSettings and the systems in
 * initOptions combine into the current template. The cases run one after another on the same
 * model, and whole templates are compared, so a flag left over from the previous user fails just
 * like a missing one. The second test covers the signal for a single flag.
 */
#include "session/model/PermissionsModel.h"

#include "base/reflections/Json.h"
#include "session/vo/BaseUserVO.h"
#include "support/ScopedTest.h"

#include <QSignalSpy>

using PermissionsModelTest = ScopedTest;

TEST_F(PermissionsModelTest, EachLoginReplacesEveryFlagFromRoleCodesAndSystems)
{
    const PermissionsTemplate coach{
        .core = {.createNewID = true, .changeName = true, .changeEmail = true, .changePass = true, .wendrel = true},
        .facade = {.canGetProducts = true},
        .trainingAccess = {.showTrainings = true, .showProgressReport = true}};
    const PermissionsTemplate trainee{.core = {.changePass = true}, .trainingAccess = {.showMyTraining = true}};

    // The cases hold pointers into this object. The loop assigns new defaults to it in place, so
    // the pointers stay valid and set flags on top of the current role's values.
    PermissionsTemplate expected;
    bool &admin = expected.trainingAccess.canGoToAdminPanel;
    bool &training = expected.trainingAccess.canGoToTrainingApp;
    struct Case
    {
        const char *user;
        PermissionsTemplate defaults;
        QList<bool *> alsoOn;
    };
    // Unknown and repeated codes do no harm, and the text "157x" does not pass for 157. A list in
    // accessToSystems overrules code 157: with [3] the training app is on and the admin panel off.
    // An empty initOptions leaves 157 in force, and of [3, 4] system 3 wins.
    const QList<Case> cases{
        {R"({"roleType": 2})", coach, {}},
        {R"({"roleType": 2, "pavletSettings": [160, 193, 42, 193]})",
         coach,
         {&expected.core.createNewIDEnabled, &expected.core.reports}},
        {R"({"roleType": 3})", trainee, {}},
        {R"({"roleType": 3, "pavletSettings": [193, "199x"]})", trainee, {&expected.core.wendrel}},
        {R"({"roleType": 3, "pavletSettings": [192, 194]})",
         trainee,
         {&expected.core.wendrelOnly, &expected.trainingAccess.Pavlet4Access}},
        {R"({"roleType": 3, "pavletSettings": [157]})", trainee, {&admin}},
        {R"({"roleType": 3, "pavletSettings": ["157x"]})", trainee, {}},
        {R"({"roleType": 3, "pavletSettings": [157], "initOptions": {}})", trainee, {&admin}},
        {R"({"roleType": 3, "pavletSettings": [157], "initOptions": {"accessToSystems": [3]}})", trainee, {&training}},
        {R"({"roleType": 3, "pavletSettings": [], "initOptions": {"accessToSystems": [3, 4]}})", trainee, {&training}},
        {R"({"roleType": 3, "initOptions": {"accessToSystems": [4]}})", trainee, {&admin}},
    };
    for (const Case &test : cases) {
        expected = test.defaults;
        for (bool *flag : test.alsoOn)
            *flag = true;
        PermissionsModel::instance()->applyUser(*BaseVO::createShared<BaseUserVO>(*Json::parse(test.user)));
        EXPECT_EQ(PermissionsModel::instance()->currentTemplate(), expected) << test.user;
    }
}

TEST_F(PermissionsModelTest, TheResourceCentreLockIsAnnouncedWhenItChanges)
{
    PermissionsModel *model = PermissionsModel::instance();
    model->changeToRole(2, {"192"});
    const QSignalSpy changes(model, &PermissionsModel::changed);
    // Code 192 has already set the lock, so this call is silent and the one signal comes from
    // lifting it. What remains is the plain template of role 2.
    model->setWendrelOnly(true);
    model->setWendrelOnly(false);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(model->currentTemplate(), PermissionsModel::getRoleTemplate(2));
}
