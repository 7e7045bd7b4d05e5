/*
 * Opens the update offer over the main view and taps each of its buttons, using a replaced URL
 * handler and the application's quit flag to see what the tap led to.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/UrlOpener.h"

namespace {

using contenttest::GameRun;

// The new-version offer over the main view: its update button opens the game's store page and leaves the
// offer up; every other way out quits.
class UpdateOffer : public contenttest::MainMenuFixture {
protected:
    void SetUp() override {
        Begin(7);
        // Records the address and reports success.
        engine::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        EventsHolderPopUpLayouts::OpenLayoutUpdate();
        run->RunSeconds(1.0);
        ASSERT_TRUE(GameRun::IsShown("PopUp Update"));
    }
    // The handler holds a pointer to this fixture, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { engine::UrlOpener::SetHandler({}); }

    std::vector<std::string> opened;
};

TEST_F(UpdateOffer, UpdateOpensTheStorePageAndKeepsTheOffer) {
    Tap(Below("PopUp Update", "Button Update"));
    run->RunSeconds(1.0);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=org.reefpop.game"});
    EXPECT_TRUE(GameRun::IsShown("PopUp Update"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

// Inherits SetUp, so each button name gets a freshly opened offer.
class UpdateOfferWayOut : public UpdateOffer, public testing::WithParamInterface<const char*> {};

TEST_P(UpdateOfferWayOut, Quits) {
    // Checked before the tap, so that a flag already set could not pass for the button's work.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Tap(Below("PopUp Update", GetParam()));
    run->RunSeconds(0.2);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(opened.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, UpdateOfferWayOut, testing::Values("Button Decline", "Button Close"));

}  // namespace
