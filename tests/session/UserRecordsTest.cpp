/*
 * Checks how user, settings and language records are built and how they change. The roleType picks
 * the class of a user, which a clone has to keep, and a reset or new settings change just part of
 * the person. Settings also depend on MainModel, since their language is looked up among those it
 * offers.
 */
#include "session/model/MainModel.h"
#include "session/model/ProductType.h"
#include "session/vo/BaseUserVO.h"
#include "session/vo/SettingsVO.h"
#include "support/ScopedTest.h"

#include <QSignalSpy>

using testing::StrEq;
using testing::ThrowsMessage;
using UserRecordsTest = ScopedTest;

namespace {

std::shared_ptr<BaseUserVO> userOf(const Record &record)
{
    return BaseVO::createShared<BaseUserVO>(record);
}

} // namespace

TEST_F(UserRecordsTest, OnlyACoachOrATraineeCanBeConverted)
{
    EXPECT_EQ(userOf({{"roleType", 2}})->gatewayType(), "ctgw/");
    EXPECT_EQ(userOf({{"roleType", "3"}})->gatewayType(), "ttgw/");
    // Field names are case-sensitive: "roletype" counts as no role given, which is a different
    // error from a role that is given but unknown, such as 1.
    EXPECT_THAT(
        [] {
            userOf({{"roletype", 2}});
        },
        ThrowsMessage<MappingError>(StrEq("Error during parsing item. No roleType type provided. ")));
    EXPECT_THAT(
        [] {
            userOf({{"roleType", 1}});
        },
        ThrowsMessage<MappingError>(StrEq("Error during parsing item. Item roleType type is unknown. ")));
}

TEST_F(UserRecordsTest, ACopyKeepsTheClassAndTheProductAndIsItsOwn)
{
    const auto trainee = userOf({{"roleType", 3}, {"programversion", 31}, {"token", "t"}, {"birthdate", "2008-03-07"}});
    // The cast gives null if the clone has lost its class, and the assertion then stops the test
    // before the pointer is used.
    const auto copy = std::dynamic_pointer_cast<TraineeUserVO>(trainee->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->product(), ProductType::VN);
    EXPECT_EQ(copy->birthDate.date(), QDate(2008, 3, 7));
    copy->token = "fresh";
    // A version of NaN makes the product the admin panel, whereas the coach below, who was given
    // no version, has no product at all.
    copy->setProgramVersion(Ecma::NaN);
    EXPECT_EQ(copy->product(), ProductType::ADMIN_PANEL);
    EXPECT_EQ(trainee->token, "t");

    const auto coach = userOf({{"roleType", 2}})->clone();
    EXPECT_EQ(coach->roleType(), 2);
    EXPECT_FALSE(coach->product());
}

TEST_F(UserRecordsTest, AResetForgetsThePersonButKeepsTheTokenAndTheLanguageCode)
{
    // The default language applies when the code is absent; an empty code is kept as it is.
    EXPECT_EQ(userOf({{"roleType", 2}})->langCode, "en-US");
    const auto user = userOf({{"roleType", 2}, {"name", "Ann"}, {"token", "t"}, {"langCode", ""}, {"timeZoneId", 1}});
    EXPECT_EQ(user->langCode, "");
    EXPECT_EQ(user->toString(), "Ann (null)");

    // Setting a language also writes its code. The reset drops the language object but leaves that
    // code, so the two no longer go together afterwards.
    user->setLanguage(LanguageVO("te-ST"));
    const QSignalSpy cleared(user.get(), &ViewVO::clear);
    user->reset();
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(user->name, "");
    EXPECT_EQ(user->timeZoneId, 0);
    EXPECT_FALSE(user->language());
    EXPECT_EQ(user->langCode, "te-ST");
    EXPECT_EQ(user->token, "t");
}

TEST_F(UserRecordsTest, OnlyATraineeTakesSexAndBirthDateFromTheSettings)
{
    const auto settings =
        *BaseVO::create<SettingsVO>(Record{{"emailaddress", "a@b.se"}, {"sex", "f"}, {"birthdatestring", "2008-3-7"}});
    CoachUserVO coach;
    TraineeUserVO trainee;
    // Both take the address, but a coach's sex stays null. The birth date is read without leading
    // zeros and becomes the start of that day.
    coach.applySettings(settings);
    trainee.applySettings(settings);
    EXPECT_EQ(coach.email, "a@b.se");
    EXPECT_TRUE(coach.sex.isNull());
    EXPECT_EQ(trainee.sex, "f");
    EXPECT_EQ(trainee.birthDate, QDate(2008, 3, 7).startOfDay());
}

TEST_F(UserRecordsTest, SettingsNameOnlyALanguageOnOffer)
{
    const Record swedish{{"languagecode", "sv-SE"}};
    EXPECT_EQ(BaseVO::create<SettingsVO>(swedish)->languageCode, "en-US");
    // The offer has to be set before the settings are created, because the code is checked while
    // the record is read. Without it, sv-SE becomes en-US.
    MainModel::instance()->setLangs({LanguageVO("sv-SE")});
    EXPECT_EQ(BaseVO::create<SettingsVO>(swedish)->languageCode, "sv-SE");
    EXPECT_FALSE(BaseVO::create<SettingsVO>(swedish)->birthDate.isValid());
}

TEST_F(UserRecordsTest, ALanguageHasTheFlagOfItsRegionIfThereIsOne)
{
    EXPECT_EQ(LanguageVO("en-US").icon(), "LANG_US_160");
    // None of these yields a flag: one has no region part, one has a region without a picture and
    // one is empty.
    for (const char *code : {"US", "te-ST", ""})
        EXPECT_EQ(LanguageVO(code).icon(), "") << code;
}
