/*
 * Checks how three asset holders choose what they hand out. Two are loaded from a list containing
 * bad entries, and the tests look at the logged messages as well as at later lookups by type, name
 * or index. The third draws a sprite whenever its object is enabled, so its test toggles the
 * object many times and collects what appeared.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/assets/DataAsset.h"
#include "app/holders/BallAnimationDataHolder.h"
#include "app/holders/LoadRandomSprites.h"
#include "app/holders/StageBackgroundHolder.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using Type = BallAnimationDataHolder::AnimationType;

// The holder only passes clips on, so a distinct address stands for each one.
BallAnimationDataHolder::ClipPtr Clip() {
    // The returned pointer shares ownership of the int but is typed as a clip. It may be compared
    // and copied, never dereferenced. While a copy lives the int stays allocated, so two live
    // clips cannot have the same address.
    auto token = std::make_shared<int>(0);
    return {token, reinterpret_cast<const engine::AnimationClip*>(token.get())};
}

TEST(BallAnimationDataHolder, RepeatedTypeKeepsTheFirstClipAndSaysSoOnce) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    const auto idle = Clip();
    const auto idleAgain = Clip();
    const auto appear = Clip();
    auto holder = DataAsset::Load<BallAnimationDataHolder>(
        std::vector<BallAnimationDataHolder::AnimationData>{{idle, Type::Idle},
                                                            {idleAgain, Type::Idle},
                                                            {appear, Type::Appearance},
                                                            {nullptr, Type::Destruction}});
    EXPECT_EQ(holder->GetAnimClip(Type::Idle), idle);
    EXPECT_EQ(holder->GetAnimClip(Type::Appearance), appear);
    // An entry with a null clip counts as absent: asking for its type throws instead of returning
    // null.
    EXPECT_THROW(holder->GetAnimClip(Type::Destruction), std::out_of_range);
    EXPECT_EQ(log.CountContaining("\t There's something wrong with animations."), 2);
    // The raw lists keep the entries as given, including the repeated one at index 1, even though
    // lookup by type passes over it.
    EXPECT_EQ(holder->AnimationClips().size(), 4u);
    EXPECT_EQ(holder->AnimationTyps()[1], Type::Idle);
}

TEST(StageBackgroundHolder, UnknownNamesFallBackToTheFirstAndRepeatedNamesKeepTheFirst) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    engine::Scene& templates = harness.Runtime().Templates();
    engine::GameObject& reef = templates.CreateGameObject("Reef");
    engine::GameObject& wreck = templates.CreateGameObject("Wreck");
    engine::GameObject& wreckAgain = templates.CreateGameObject("Wreck");
    auto holder = DataAsset::Load<StageBackgroundHolder>(
        std::vector<engine::Ref<engine::GameObject>>{&reef, &wreck, &wreckAgain});
    // Counted before the first lookup, so the error comes from loading the repeated name and not
    // from asking for an unknown one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(holder->GetBackgroundPrefab("Wreck"), &wreck);
    EXPECT_EQ(holder->GetBackgroundPrefab(""), &reef);
    EXPECT_EQ(holder->GetBackgroundPrefab("Kelp"), &reef);
    // Index lookup still reaches the second "Wreck", which its name cannot. An index past the end
    // gives null, unlike an unknown name, which gives the first background.
    EXPECT_EQ(holder->GetBackgroundPrefab(2), &wreckAgain);
    EXPECT_EQ(holder->GetBackgroundPrefab(3), nullptr);
}

}  // namespace

// The last sprite is the spare and never shows; a single sprite always does; each enabling draws anew.
TEST(LoadRandomSprites, ShowsADrawnSpriteBeforeTheLastEachTimeItIsEnabled) {
    support::HeadlessHarness harness;
    struct Case {
        int sprites;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{3, {0, 1}}, Case{1, {0}}, Case{2, {0}}}) {
        SCOPED_TRACE(c.sprites);
        engine::GameObject& object = engine::CreateGameObject("Picture");
        // Inactive while the sprites and the image are filled in, so the first enabling in the
        // loop below finds them in place.
        object.SetActive(false);
        auto& image = object.AddComponent<engine::Image>();
        auto& random = object.AddComponent<LoadRandomSprites>();
        for (int i = 0; i < c.sprites; ++i) {
            engine::DiscSpec spec;
            spec.size = 4 + i;
            random._spritesArray.push_back(engine::SpriteFactory::Disc(spec));
        }
        random._imageReference = &image;
        std::set<int> shown;
        // With two equally likely sprites, forty draws miss one of them about once in 550 billion
        // runs.
        for (int i = 0; i < 40; ++i) {
            object.SetActive(true);
            // A sprite that is not in the array gives the end position, for example 3 of 3, which
            // is in no allowed set and fails the comparison.
            const auto at =
                std::find(random._spritesArray.begin(), random._spritesArray.end(), image.GetSprite());
            shown.insert(static_cast<int>(at - random._spritesArray.begin()));
            // Without switching off, the next SetActive(true) would be no new enabling and would
            // draw nothing.
            object.SetActive(false);
        }
        EXPECT_EQ(shown, c.allowed);
    }
}
