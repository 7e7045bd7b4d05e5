#include "ui/widgets/TextCtrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/singleton/IReadyToUseExtention.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

using engine::AnimationClip;

// The update clip steps the buffer half way through and checks the labels at its end.
std::shared_ptr<const AnimationClip> UpdateClip() {
    auto clip = std::make_shared<AnimationClip>("Update");
    clip->SetLength(0.2f);
    clip->AddEvent({0.1f, "UpdateTextFromBuffer"});
    clip->AddEvent({0.1f, "CheckAndLaunchAnimation"});
    clip->AddEvent({0.2f, "VerifyTextContent"});
    return clip;
}

std::shared_ptr<const AnimationClip> IdleClip() {
    auto clip = std::make_shared<AnimationClip>("Idle");
    clip->SetLength(0.1f);
    return clip;
}

TEST(TextCtrl, WithoutAnUpdateClipAValueShowsAtOnceAndNothingStaysBuffered) {
    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("Moves");
    auto& world = object.AddComponent<engine::Label>();
    auto& screen = engine::CreateGameObject("MovesOnScreen").AddComponent<engine::UILabel>();
    auto& text = object.AddComponent<TextCtrl>();
    text.SetWorldLabels({&world});
    text.SetUILabels({&screen});
    EXPECT_TRUE(IReadyToUseExtention::IsReadyToUse(text));

    text.SetText("12");
    EXPECT_EQ(world.Text(), "12");
    EXPECT_EQ(screen.Text(), "12");
    EXPECT_EQ(text.BufferedCount(), 0);
    EXPECT_EQ(text.Text(), "");
}

TEST(TextCtrl, AnUpdateClipWithoutAnAnimationToPlayItIsAnError) {
    support::HeadlessHarness harness;
    auto& text = engine::CreateGameObject("Moves").AddComponent<TextCtrl>();
    text.SetUpdateAnimationClip(UpdateClip());
    EXPECT_THROW(text.UpdateText("3"), std::logic_error);
    EXPECT_EQ(text.BufferedCount(), 1);  // the value waits for a fixed control
}

class AnimatedText : public ::testing::Test {
protected:
    AnimatedText() {
        object.SetActive(false);
        animation = &object.AddComponent<engine::Animation>();
        label = &object.AddComponent<engine::Label>();
        text = &object.AddComponent<TextCtrl>();
        text->SetWorldLabels({label});
        text->SetAnimations({animation});
        text->SetUpdateAnimationClip(UpdateClip());
        text->SetIdleAnimationClip(IdleClip());
        object.SetActive(true);
        // The update clip plays once when the control is created; let it and the idle clip end.
        EXPECT_TRUE(animation->IsPlaying("Update"));
        harness.RunSeconds(0.5);
        EXPECT_FALSE(animation->IsPlaying());
    }

    // Runs frames until the idle clip plays, noting every new text of the label.
    std::vector<std::string> Settle() {
        std::vector<std::string> shown{label->Text()};
        for (int frame = 0; frame < 120 && !animation->IsPlaying("Idle"); ++frame) {
            harness.RunFrames(1);
            if (label->Text() != shown.back()) shown.push_back(label->Text());
        }
        EXPECT_TRUE(animation->IsPlaying("Idle"));
        return shown;
    }

    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("Score");
    engine::Animation* animation = nullptr;
    engine::Label* label = nullptr;
    TextCtrl* text = nullptr;
};

TEST_F(AnimatedText, ABurstSettlesInAFewAcceleratedSteps) {
    for (int value = 1; value <= 9; ++value) text->SetText(std::to_string(value));
    EXPECT_EQ(text->BufferedCount(), 9);
    EXPECT_EQ(text->Text(), "9");

    // Nine waiting: the first step skips to the sixth value (9 / 2 + 1) and replays the clip at the fourth
    // root of 9; the next reaches the last, which settles the buffer.
    EXPECT_EQ(Settle(), (std::vector<std::string>{"1", "6", "9"}));
    EXPECT_NEAR(animation->GetState("Update")->speed, std::sqrt(3.0f), 1e-5f);
    EXPECT_EQ(text->BufferedCount(), 0);
    EXPECT_EQ(text->Text(), "");
}

TEST_F(AnimatedText, WhileOlderValuesWaitTheOneDueIsShownAndAMismatchIsWrittenAgain) {
    text->SetText("a");
    EXPECT_TRUE(animation->IsPlaying("Update"));
    text->SetText("b");  // the clip is playing: the value due is shown at once, both stay buffered
    EXPECT_EQ(label->Text(), "a");
    text->UpdateTextFromBuffer();
    EXPECT_EQ(label->Text(), "a");
    EXPECT_EQ(text->BufferedCount(), 2);

    // The label does not show the newest value: it is written again.
    text->VerifyTextContent();
    EXPECT_EQ(text->BufferedCount(), 3);
    Settle();
    EXPECT_EQ(label->Text(), "b");
    EXPECT_EQ(text->BufferedCount(), 0);

    // Settled, a check finds nothing to repair and returns to the idle clip.
    animation->Stop();
    text->VerifyTextContent();
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_EQ(text->BufferedCount(), 0);
}

}  // namespace
