#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/assets/DataAsset.h"
#include "app/holders/BallAnimationDataHolder.h"
#include "app/holders/StageBackgroundHolder.h"
#include "engine/runtime/Runtime.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using Type = BallAnimationDataHolder::AnimationType;

// The holder only passes clips on, so a distinct address stands for each one.
BallAnimationDataHolder::ClipPtr Clip() {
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
    EXPECT_THROW(holder->GetAnimClip(Type::Destruction), std::out_of_range);
    EXPECT_EQ(log.CountContaining("\t There's something wrong with animations."), 2);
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
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(holder->GetBackgroundPrefab("Wreck"), &wreck);
    EXPECT_EQ(holder->GetBackgroundPrefab(""), &reef);
    EXPECT_EQ(holder->GetBackgroundPrefab("Kelp"), &reef);
    EXPECT_EQ(holder->GetBackgroundPrefab(2), &wreckAgain);
    EXPECT_EQ(holder->GetBackgroundPrefab(3), nullptr);
}

}  // namespace
