/*
 * Checks small components that time or steer an effect: ones that remove their object when a clip,
 * particles or a condition is over, one that picks a playing speed, and one that chooses a panda's
 * animation. Each test builds bare objects with made-up clips, adds the component under test and
 * runs frames on a headless harness. Removal is measured in frames at 60 a second, and random
 * draws are scripted, so the results are exact enough to compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/tools/DecorationRandom.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/RandomSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "field/effects/ConditionToSelfDestory.h"
#include "field/effects/ExplosionBehindCoinIcon.h"
#include "field/effects/ObeliskKeyAnimEvents.h"
#include "field/effects/ObjectAnimDestroyer.h"
#include "field/effects/ObjectAnimatorDestroyer.h"
#include "field/effects/PandaAnimationController.h"
#include "level/LevelFixture.h"
#include "level/LevelJsonFile.h"
#include "level/LevelStorage.h"
#include "support/HeadlessHarness.h"

namespace {

// Only the length matters to these tests, so the clip gets a name and a length and no content.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(length);
    return clip;
}

// Frames until the object is gone, or -1 when it outlives `maxFrames`.
int FramesUntilGone(support::HeadlessHarness& harness, engine::GameObject& object, int maxFrames = 120) {
    // The plain reference may dangle once a frame has run, so it is used only here, to make a
    // reference that turns null when the object is destroyed.
    const engine::Ref<engine::GameObject> ref(&object);
    for (int frame = 1; frame <= maxFrames; ++frame) {
        // Runs the frame before looking, so a result of 1 means gone during the very first frame.
        harness.RunFrames(1);
        if (ref.Get() == nullptr) return frame;
    }
    return -1;
}

}  // namespace

TEST(EffectComponents, SelfDestroyersRemoveTheirObjectOnceTheirClipOrParticlesAreOver) {
    struct Case {
        const char* name;
        // Dresses a bare object with the component under test and whatever that component reads.
        std::function<void(engine::GameObject&)> dress;
        // The lower bound is the duration times 60, with two frames of leeway above it for the
        // longer effects: 0.5 seconds gives 30 to 32.
        int minFrames, maxFrames;  // at 60 frames a second
    };
    const Case cases[] = {
        {"legacy animation's default clip of 0.5 s",
         [](engine::GameObject& o) {
             auto& animation = o.AddComponent<engine::Animation>();
             animation.SetClip(Clip("Burst", 0.5f));
             o.AddComponent<ObjectAnimDestroyer>();
         },
         30, 32},
        {"animator's last clip of 0.25 s",
         [](engine::GameObject& o) {
             auto controller = std::make_shared<engine::AnimatorController>();
             // The first clip is much longer on purpose. Waiting for it would take 120 frames,
             // while the last clip's 0.25 seconds gives 15.
             controller->AddState({"First", Clip("First", 2.0f)});
             controller->AddState({"Last", Clip("Last", 0.25f)});
             o.AddComponent<engine::Animator>(controller);
             o.AddComponent<ObjectAnimatorDestroyer>();
         },
         15, 17},
        {"animator without clips", [](engine::GameObject& o) { o.AddComponent<ObjectAnimatorDestroyer>(); },
         1, 2},
        {"particles living up to 0.8 s",
         [](engine::GameObject& o) {
             auto& particles = o.AddComponent<engine::ParticleSystem>();
             // The longest lifetime counts: 0.8 × 60 = 48 frames, where the shortest would give
             // 12.
             particles.Settings().startLifetime = {0.2f, 0.8f};
             o.AddComponent<ExplosionBehindCoinIcon>()._particleSystem = &particles;
         },
         48, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::HeadlessHarness harness;
        engine::GameObject& object = engine::CreateGameObject("Effect");
        c.dress(object);
        const int frames = FramesUntilGone(harness, object);
        // An object that never goes yields -1, which fails this lower bound.
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
    }
}

TEST(EffectComponents, AConditionRemovesOrDeactivatesItsObjectOnceItHolds) {
    support::HeadlessHarness harness;
    engine::GameObject& now = engine::CreateGameObject("Now");
    now.AddComponent<ConditionToSelfDestory>();  // Time mode, 0 s
    EXPECT_EQ(FramesUntilGone(harness, now), 1) << "gone on its first frame";

    engine::GameObject& later = engine::CreateGameObject("Later");
    auto& timed = later.AddComponent<ConditionToSelfDestory>();
    timed._destoryType = ConditionToSelfDestory::DestroyType::Deactivate;
    // Mode and time are set before the first frame runs; left at the default of 0 seconds, the
    // object would go in that frame.
    timed.TimeTillDestory = 0.5f;
    engine::GameObject& leader = engine::CreateGameObject("Leader");
    harness.RunFrames(1);
    timed.setTransformTofallow(&leader.GetTransform());
    leader.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    // With the single frame before it this makes about 0.32 seconds, short of 0.5. The next 0.3
    // takes it to about 0.62, past the limit.
    harness.RunSeconds(0.3);
    EXPECT_TRUE(later.ActiveSelf());
    EXPECT_EQ(later.GetTransform().Position(), (engine::Vector3{3.0f, 4.0f, 0.0f})) << "follows until then";
    harness.RunSeconds(0.3);
    EXPECT_FALSE(later.ActiveSelf()) << "deactivated, not destroyed";

    // First-animation mode: stays while the first clip plays, goes when the layer plays another.
    engine::GameObject& animated = engine::CreateGameObject("Animated");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState({"Open", Clip("Open", 0.2f), 1.0f, true});
    controller->AddState({"Close", Clip("Close", 0.2f)});
    auto& animator = animated.AddComponent<engine::Animator>(controller);
    animated.AddComponent<ConditionToSelfDestory>().ConditionType =
        ConditionToSelfDestory::Condition::FirstAnimation;
    // Five times the length of the first clip, so staying on that state, however long, does not
    // count as the end.
    harness.RunSeconds(1.0);
    ASSERT_TRUE(animated.ActiveSelf());
    animator.Play("Close");
    // The second clip lasts 12 frames, so going within 2 shows that the change of clip triggers
    // the removal, not the second clip's end.
    EXPECT_LE(FramesUntilGone(harness, animated), 2);
}

TEST(EffectComponents, TheObeliskKeyPlaysAtOneOfThreeSpeeds) {
    support::HeadlessHarness harness;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Idle", engine::AnimatorParameterType::Trigger);
    controller->AddParameter("Idle2", engine::AnimatorParameterType::Trigger);
    controller->AddState({"Rest", Clip("Rest", 1.0f), 1.0f, true});
    engine::GameObject& key = engine::CreateGameObject("Key");
    auto& animator = key.AddComponent<engine::Animator>(controller);
    auto& events = key.AddComponent<ObeliskKeyAnimEvents>();
    harness.RunFrames(1);
    for (const auto& [draw, speed] : {std::pair{0, 0.85f}, std::pair{1, 1.0f}, std::pair{2, 1.15f}}) {
        // The second scripted number picks the speed, while the first is held at 1. Both are
        // scripted anew before each launch.
        DecorationRandom::Source().ScriptInts({1, draw});
        events.LaunchNextCollectableAnimation();
        EXPECT_FLOAT_EQ(animator.Speed(), speed);
    }
}

TEST(EffectComponents, ThePandaLooksByTheLevelOnceItsSecondIsOver) {
    struct Case {
        int level;
        bool flagBeforeTheDelay, flagAfterTheDelay;
        const char* look;
    };
    // At level 1 the look follows the flag as it stood when the second ended; a value written
    // later changes nothing. Levels 2 and 3 look down, 2 even with the flag set, and level 4 stays
    // with the emergence animation.
    const Case cases[] = {{1, true, false, "eyes_up"},
                          {1, false, true, "eyes_down"},
                          {2, true, true, "eyes_down"},
                          {3, false, false, "eyes_down"},
                          {4, true, true, "emergence"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        level_test::LevelFixture fixture;
        auto& levels = engine::CreateGameObject("Levels").AddComponent<LevelStorage>();
        // The level's content is left empty; what matters here is the level number it is stored
        // under.
        levels.CurrentLevel()->InsertLevelData(LevelJsonFile::Parse(level_test::LevelText("")), "panda",
                                               c.level, fixture.Catalogue());
        engine::GameObject& panda = engine::CreateGameObject("Panda");
        auto& skeleton = panda.AddComponent<engine::SkeletalAnimation>();
        for (const char* name : {"emergence", "eyes_up", "eyes_down"})
            skeleton.AddAnimation(Clip(name, 1.0f));
        auto& controller = panda.AddComponent<PandaAnimationController>();
        // The flag is static and shared by all pandas, so each case sets it before the first frame
        // to avoid inheriting the previous case's value.
        PandaAnimationController::SetRedPandaEyesUp(c.flagBeforeTheDelay);
        fixture.Harness().RunFrames(1);
        EXPECT_EQ(skeleton.CurrentAnimationName(), "emergence");
        // With the first frame this comes to about 0.92 seconds, just short of the panda's one
        // second; the next 0.2 passes it.
        fixture.Harness().RunSeconds(0.9);
        EXPECT_FALSE(controller.Emergence().IsCompleted());
        fixture.Harness().RunSeconds(0.2);
        // Written after the second is over and followed by two more frames, to show that the
        // chosen look is not changed afterwards.
        PandaAnimationController::SetRedPandaEyesUp(c.flagAfterTheDelay);
        fixture.Harness().RunFrames(2);
        EXPECT_TRUE(controller.Emergence().IsCompleted());
        EXPECT_EQ(skeleton.CurrentAnimationName(), c.look);
    }
}

TEST(EffectComponents, APandaGoneBeforeItsSecondIsOverEndsItsTaskQuietly) {
    level_test::LevelFixture fixture;
    engine::GameObject& panda = engine::CreateGameObject("Panda");
    auto& skeleton = panda.AddComponent<engine::SkeletalAnimation>();
    skeleton.AddAnimation(Clip("emergence", 1.0f));
    auto& controller = panda.AddComponent<PandaAnimationController>();
    fixture.Harness().RunFrames(1);
    // Takes its own copy of the task, because the controller is gone after the next line and must
    // not be asked again.
    const engine::Task<> emergence = controller.Emergence();
    // Destroyed after a single frame, while the task is still waiting for its second to pass.
    engine::DestroyImmediate(panda);
    fixture.Harness().RunSeconds(1.2);
    EXPECT_TRUE(emergence.IsCompleted());
    // Ending is not enough: the task must finish without an error although its panda no longer
    // exists.
    EXPECT_TRUE(emergence.IsCompletedSuccessfully());
}
