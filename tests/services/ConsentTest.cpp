/*
 * Checks the consent areas (legal terms, personalised ads and the advertising identifier) together
 * with their pop-ups, their stored answers and the tracker that reports them. Platform services
 * are replaced by fakes set through SetProvider(), which must happen before the call under test.
 * One fake answers on a thread of its own, so the tests run frames until the returned task
 * completes. Pop-up tests first register template objects in the shared assets, then find the
 * shown pop-up in the scene and close it as a user would. Answers and identifiers are also checked
 * in PlayerPrefs under their exact keys.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EventRecorder.h"
#include "ServicesFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "services/common/ServiceAssets.h"
#include "services/consent/AUserConsentPopup.h"
#include "services/consent/GAID.h"
#include "services/consent/IDFA.h"
#include "services/consent/IosDevice.h"
#include "services/consent/UserConsentModule.h"
#include "services/platform/AdvertisingIdPlatform.h"
#include "services/platform/TrackingAuthorizationLibrary.h"

namespace services_test {
namespace {

using namespace OrvModules::UserConsent;
using engine::PlayerPrefs;

// What a fetch returns and stores when it gets no usable identifier. Finding it stored does not
// stop the next fetch from asking the platform again.
constexpr const char* Invalid = "00000000-0000-0000-0000-000000000000";

// A platform that answers on a thread of its own.
class ThreadedAdvertisingId final : public services::AdvertisingIdPlatform::IProvider {
public:
    ThreadedAdvertisingId(std::string id, bool tracking, std::string error)
        : _id(std::move(id)), _tracking(tracking), _error(std::move(error)) {}
    ~ThreadedAdvertisingId() override {
        // The thread reads this object's members, so it has to end before they are destroyed.
        // Destroying a std::thread that is still joinable would also end the program.
        if (_thread.joinable()) _thread.join();
    }
    bool Request(services::AdvertisingIdPlatform::Callback callback) override {
        ++requests;
        // One object can serve one request: assigning to _thread while it still holds an unjoined
        // thread ends the program. The tests make a new provider for each case. The callback is
        // copied into the thread, since the caller's own parameter is gone by the time it runs.
        _thread = std::thread([this, callback] { callback(_id, _tracking, _error); });
        return true;
    }
    int requests = 0;

private:
    std::string _id;
    bool _tracking;
    std::string _error;
    std::thread _thread;
};

class ConsentTest : public ServicesFixture {
protected:
    // Drives frames until the identifier is there. The answer may come from another thread, so the
    // task cannot be expected to be complete on return.
    std::string FetchAdvertisingId() {
        engine::Task<std::string> id = UserConsentModule::advertisingIdentifier().GetAsync();
        EXPECT_TRUE(RunUntil([&] { return id.IsCompleted(); }, 600, true));
        return id.Result();
    }

    // Templates as content would make them: a canvas and a pop-up carrying the consent component.
    void RegisterTemplates() {
        auto settings = std::make_shared<UserConsentSettings>();
        settings->m_tracker =
            services::ServiceAssets::Current().Get<UserConsentTracker>("UserConsentTracker");
        engine::GameObject& canvas = engine::CreateGameObject("Canvas");
        engine::GameObject& popup = engine::CreateGameObject("Popup");
        popup.AddComponent<AUserConsentPopup>();
        settings->m_canvas = &canvas;
        settings->m_legalTermsPopup = &popup;
        // Both areas share one pop-up template. The tests never show two pop-ups at a time.
        settings->m_personalizedAdsPopup = &popup;
        services::ServiceAssets::Current().Set(UserConsentSettings::ResourcePath, settings);
    }

    // Looks for the canvas by the name it has when shown, not for the template called "Canvas". A
    // null result therefore means that no pop-up is open.
    AUserConsentPopup* ShownPopup() {
        engine::GameObject* canvas = engine::FindGameObject("User Consent Canvas");
        return canvas ? canvas->GetComponentInChildren<AUserConsentPopup>() : nullptr;
    }
};

TEST_F(ConsentTest, AdvertisingIdentifierComesFromThePlatformOnceItIsValidAndIsCached) {
    auto platform = std::make_shared<ThreadedAdvertisingId>("38400000-8cf0-11bd-b23e-10b96e40000d", true, "");
    services::AdvertisingIdPlatform::SetProvider(platform);
    EXPECT_EQ(FetchAdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(PlayerPrefs::GetString("CACHED ADVERTISING IDENTIFIER"),
              "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(FetchAdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    // Still 1 after two fetches: the second was answered from the stored identifier.
    EXPECT_EQ(platform->requests, 1);
    EXPECT_TRUE(UserConsentModule::advertisingIdentifier().isTrackingAllowed());
}

TEST_F(ConsentTest, AnInvalidOrMissingIdentifierIsStoredAndAskedForAgain) {
    struct Case {
        std::string stored;
        std::string id;
        bool tracking;
        std::string error;
    };
    // Each case begins with a stored text that is no usable identifier, so the platform must be
    // asked. Its answer is then unusable for another reason each time: tracking is refused, an
    // error comes with the id, or the id itself is the invalid one.
    for (const Case& c :
         {Case{Invalid, "abc-1234-real-id", false, ""},
          Case{"  ", "abc-1234-real-id", true, "no play services"}, Case{"", Invalid, true, ""}}) {
        PlayerPrefs::SetString("CACHED ADVERTISING IDENTIFIER", c.stored);
        auto platform = std::make_shared<ThreadedAdvertisingId>(c.id, c.tracking, c.error);
        services::AdvertisingIdPlatform::SetProvider(platform);
        log.Clear();
        EXPECT_EQ(FetchAdvertisingId(), Invalid) << c.stored << "/" << c.id;
        EXPECT_EQ(platform->requests, 1);
        EXPECT_EQ(PlayerPrefs::GetString("CACHED ADVERTISING IDENTIFIER"), Invalid);
        // Works in both directions: the message must appear when the case has an error and must be
        // absent when it has none.
        EXPECT_EQ(log.Contains("Error while getting Advertising Identifier:\n" + c.error), !c.error.empty());
        // Removes the provider before the next case sets its own. After the last case this leaves
        // none, which the check behind the loop needs.
        services::AdvertisingIdPlatform::SetProvider(nullptr);
    }
    // A platform that cannot answer at all.
    EXPECT_EQ(FetchAdvertisingId(), Invalid);
}

TEST_F(ConsentTest, UnansweredAreasReadTheirDefaultsAndAnswersAreStoredAsNumbers) {
    // The defaults differ: legal terms count as not accepted until answered, personalised ads as
    // allowed.
    EXPECT_FALSE(UserConsentModule::legalTerms().consent());
    EXPECT_TRUE(UserConsentModule::personalizedAds().consent());
    UserConsentModule::legalTerms().setConsent(true);
    UserConsentModule::personalizedAds().setConsent(false);
    EXPECT_EQ(PlayerPrefs::GetInt("TOS_AND_PP_1_ACCEPTED"), 1);
    // The default of 7 tells a stored 0 from a missing key, which would read as 7.
    EXPECT_EQ(PlayerPrefs::GetInt("ALLOW_PERSONALIZED_ADS_1", 7), 0);
    // A reset goes back to the default, which is true for this area, and not to a refusal.
    UserConsentModule::personalizedAds().ResetConsent();
    EXPECT_TRUE(UserConsentModule::personalizedAds().consent());
}

TEST_F(ConsentTest, PopUpAnswersChangeTheConsentExceptCancelAndAreReported) {
    RegisterTemplates();
    EventRecorder recorder;
    PersonalizedAds& ads = UserConsentModule::personalizedAds();
    int opened = 0;
    int closed = 0;
    ads.onOpen.Subscribe([&] { ++opened; });
    ads.onClose.Subscribe([&] { ++closed; });

    // The order gives each answer something to show. DENY turns the default true into false,
    // CANCEL must leave that false, and ACCEPT turns it back to true.
    for (EConsent answer : {EConsent::DENY, EConsent::CANCEL, EConsent::ACCEPT}) {
        const bool before = ads.consent();
        engine::Task<> flow = ads.ShowPopupAsync();
        AUserConsentPopup* popup = ShownPopup();
        ASSERT_NE(popup, nullptr);
        popup->Close(answer);
        ASSERT_TRUE(RunUntil([&] { return flow.IsCompleted(); }, 5));
        flow.Result();
        EXPECT_EQ(ads.consent(), answer == EConsent::CANCEL ? before : answer == EConsent::ACCEPT);
        // The canvas has to be gone one frame after the flow completes, not at the very moment it
        // does.
        Harness().RunFrames(1);
        EXPECT_EQ(engine::FindGameObject("User Consent Canvas"), nullptr);
    }
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(closed, 3);
    // Two reports for each of three pop-ups, shown and then clicked. Index 3 is therefore the
    // click of the second pop-up, the one closed with CANCEL.
    ASSERT_EQ(recorder.reports.size(), 6u);
    EXPECT_EQ(recorder.reports[0].name, "POPUP_SCREEN_SHOWN");
    EXPECT_EQ(recorder.Value<std::string>(0, "name"), "personalized_ads");
    EXPECT_EQ(recorder.Value<std::int32_t>(0, "screen_stage"), 0);
    EXPECT_EQ(recorder.reports[3].name, "POPUP_SCREEN_CLICKED");
    EXPECT_EQ(recorder.Value<std::string>(3, "button"), "cancel");
    EXPECT_TRUE(log.Contains("Personalized Ads button pressed: CANCEL"));
}

TEST_F(ConsentTest, AcceptedTermsShowNothingAndAPopUpClosedTwiceKeepsItsFirstAnswer) {
    RegisterTemplates();
    EventRecorder recorder;
    UserConsentModule::legalTerms().setConsent(true);
    // With the terms already accepted the task is complete on return: no pop-up appears and
    // nothing is reported.
    EXPECT_TRUE(UserConsentModule::legalTerms().ShowPopupAsync().IsCompleted());
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_EQ(ShownPopup(), nullptr);

    AUserConsentPopup popup;
    popup.Close(EConsent::ACCEPT);
    // A second answer is a programming error and throws. It must do so before touching the stored
    // answer, which stays ACCEPT.
    EXPECT_THROW(popup.Close(EConsent::DENY), std::logic_error);
    EXPECT_EQ(popup.consent, EConsent::ACCEPT);
}

TEST_F(ConsentTest, TheConsentTrackerReportsThePersonalisedAdsAnswerAsAUserProperty) {
    auto tracker = services::ServiceAssets::Current().Get<UserConsentTracker>("UserConsentTracker");
    EXPECT_EQ(tracker->playerPrefsKey(), "UserConsent_Analytics_UserData");
    UserConsentModule::personalizedAds().setConsent(false);
    AnalyticsDictionary properties;
    // The answer was changed after the tracker had been fetched, so GetUserData() must reflect the
    // present consent and not an earlier state.
    tracker->GetUserData().Populate(properties);
    EXPECT_EQ(properties, (AnalyticsDictionary{{"ads_personalized", false},
                                               {"user_consent_module_version", std::string("1.3.0")}}));
    EXPECT_TRUE(PlayerPrefs::HasKey("UserConsent_Analytics_UserData"));
}

// The other phone platform's device and authorisation library, answering as a test tells them.
class FakeIosDevice final : public IosDevice::IProvider {
public:
    std::optional<std::string> systemVersion() const override { return version; }
    bool advertisingTrackingEnabled() const override { return trackingEnabled; }
    std::optional<std::string> advertisingIdentifier() const override { return identifier; }

    // Without a value until a test sets it, as on a device that cannot tell its version.
    std::optional<std::string> version;
    bool trackingEnabled = false;
    std::optional<std::string> identifier;
};

class FakeAuthorization final : public services::TrackingAuthorizationLibrary::IProvider {
public:
    int GetTrackingAuthorizationStatus() override { return status; }
    void RequestTrackingAuthorization(services::TrackingAuthorizationLibrary::ReplyCallback reply) override {
        ++requests;
        // The status is set before the reply, so code that asks for it from inside the callback
        // already sees the new one. The reply comes during the call, on the same thread.
        status = 3;
        reply(status);
    }
    int status = 0;
    int requests = 0;
};

TEST_F(ConsentTest, TheOtherPlatformAsksForAuthorisationOnlyOnSystemsThatNeedItAndOnlyOnce) {
    IDFA idfa;
    EXPECT_THROW(IDFA::GetTrackingAuthorizationStatus(), std::runtime_error);  // no such library here

    auto device = std::make_shared<FakeIosDevice>();
    auto authorization = std::make_shared<FakeAuthorization>();
    IosDevice::SetProvider(device);
    services::TrackingAuthorizationLibrary::SetProvider(authorization);

    // On 13.7 the device's own flag decides and the authorisation library is not asked.
    device->version = "13.7";
    device->trackingEnabled = true;
    EXPECT_TRUE(idfa.isTrackingAllowed());
    EXPECT_TRUE(idfa.RequestTrackingAuthorizationAsync().IsCompleted());
    EXPECT_EQ(authorization->requests, 0);

    device->version = "14.2";
    // The device's flag is still true, but on 14.2 the library's status counts, and it is still 0.
    EXPECT_FALSE(idfa.isTrackingAllowed());
    engine::Task<> asked = idfa.RequestTrackingAuthorizationAsync();
    ASSERT_TRUE(RunUntil([&] { return asked.IsCompleted(); }, 5));
    EXPECT_EQ(authorization->requests, 1);
    EXPECT_TRUE(idfa.isTrackingAllowed());
    (void)idfa.RequestTrackingAuthorizationAsync();
    // The status is now 3 instead of 0, so the question counts as answered and the second call
    // must not ask the user again.
    EXPECT_EQ(authorization->requests, 1);

    UnsupportedAdId unsupported;
    // Stays false although both fakes are still set and would allow tracking: this type does not
    // depend on them.
    EXPECT_FALSE(unsupported.isTrackingAllowed());
}

}  // namespace
}  // namespace services_test
