#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/io/PlayerPrefs.h"
#include "services/consent/UserConsentModule.h"

namespace contenttest {
namespace {

using OrvModules::UserConsent::UserConsentModule;

// The consent module's pop-ups as the game ships them, answered by taps on their buttons.
class UserConsentPopUpsTest : public testing::Test {
protected:
    UserConsentPopUpsTest() {
        run.Start();
        run.RunSeconds(1.0);
    }
    GameRun run{ReturningPlayer(3)};
};

TEST_F(UserConsentPopUpsTest, AnswersComeFromTappedButtonsAndThePopUpGoesAway) {
    engine::Task<> adsAsked = UserConsentModule::personalizedAds().ShowPopupAsync();
    run.RunSeconds(0.1);
    ASSERT_TRUE(GameRun::IsShown("User Consent Canvas"));
    ASSERT_TRUE(GameRun::IsShown("PopUp Personalized Ads(Clone)"));
    run.Tap("Button Ads Deny");
    run.Tap("Button Ads Deny");  // a second tap before the pop-up is gone changes nothing
    run.RunSeconds(0.1);
    EXPECT_TRUE(adsAsked.IsCompletedSuccessfully());
    EXPECT_FALSE(UserConsentModule::personalizedAds().consent());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ALLOW_PERSONALIZED_ADS_1", -1), 0);
    EXPECT_FALSE(GameRun::IsShown("User Consent Canvas"));

    // The close button cancels: the answer stays.
    engine::Task<> adsAgain = UserConsentModule::personalizedAds().ShowPopupAsync();
    run.RunSeconds(0.1);
    run.Tap("Button Ads Close");
    run.RunSeconds(0.1);
    EXPECT_TRUE(adsAgain.IsCompletedSuccessfully());
    EXPECT_FALSE(UserConsentModule::personalizedAds().consent());

    engine::Task<> termsAsked = UserConsentModule::legalTerms().ShowPopupAsync();
    run.RunSeconds(0.1);
    run.Tap("Button Terms Accept");
    run.RunSeconds(0.1);
    EXPECT_TRUE(termsAsked.IsCompletedSuccessfully());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TOS_AND_PP_1_ACCEPTED"), 1);
    EXPECT_FALSE(GameRun::IsShown("User Consent Canvas"));
}

}  // namespace
}  // namespace contenttest
