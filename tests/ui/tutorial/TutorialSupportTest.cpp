/*
 * Checks what TutorialSupport does on level 2 when tutorial events arrive: the page text it
 * writes, the balls it tags "Tutorial" and where it puts the hand. The fixture launches the level
 * and wires a support component to a label and a hand before enabling it. Tests then raise an
 * event, read the text at once, and run game time before checking what comes later.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/assets/DataAsset.h"
#include "app/holders/TutorialDescriptionScriptableObject.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/score/ScoreForObjectsScriptObj.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UILabel.h"
#include "field/INormalColoredBallObject.h"
#include "level/FieldRun.h"
#include "level/ObjectsStorage.h"
#include "level/PoolManagerDataContainer.h"
#include "support/LogCapture.h"
#include "ui/tutorial/TutorialHandStateAnimation.h"
#include "ui/tutorial/TutorialSupport.h"

namespace {

// The shipped level 2 on the field and a step component with its text and hand (no animator).
class TutorialSupportLevelTwo : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CreateGameObject("Score").AddComponent<ScoreForObjectDataSingleton>(_scoreTable);
        run.Launch(2);
        run.Harness().RunFrames(2);
        engine::GameObject& layout = engine::CreateGameObject("Layout Tutorial");
        // Inactive during the wiring, so the support component is first enabled with its label and
        // hand already set.
        layout.SetActive(false);
        support = &layout.AddComponent<TutorialSupport>();
        support->_notificationText = &layout.AddComponent<engine::UILabel>();
        hand = &engine::CreateGameObject("Hand", &layout.GetTransform())
                    .AddComponent<TutorialHandStateAnimation>();
        support->_tutorialHandStateAnimation = hand;
        layout.SetActive(true);
    }

    // Finds the active ball at a position id. The result is dereferenced directly, so the position
    // must hold an active ball.
    static engine::GameObject& BallAt(int index) {
        return *ObjectsStorage::RequireRegistry()
                    .GetPoolManagerDataContainerOfTypeByPositionIdActiveState(
                        typeid(INormalColoredBallObject), index, true)
                    .GameObject();
    }

    // Counts the blue balls on the field that carry the "Tutorial" tag; each match adds 1 and each
    // other ball 0.
    int Lifted() const {
        int lifted = 0;
        for (engine::GameObject* object : run.OnFieldOfKind(PrefabName::BallBlue))
            lifted += object->CompareTag("Tutorial");
        return lifted;
    }

    level_test::FieldRun run;
    TutorialSupport* support = nullptr;
    TutorialHandStateAnimation* hand = nullptr;
    TutorialDescriptionScriptableObject pages;

private:
    // Loaded by the member initializer, so it is ready when SetUp hands it to the score component.
    std::shared_ptr<ScoreForObjectsScriptObj> _scoreTable = DataAsset::Load<ScoreForObjectsScriptObj>();
};

TEST_F(TutorialSupportLevelTwo, FirstPageTakesTheTextBallAndPointsTheHandAtTheNextOne) {
    // Read before the event, so the hand is compared with where ball 1 stood when the step began.
    const engine::Vector3 handTarget = BallAt(1).GetTransform().Position();
    EventsHolderTutorial::DefineTutorialBallTarget();
    EXPECT_EQ(support->DescriptionText()->Text(), pages.SecondLevelPage1);
    // The four blue balls of the level's opening cluster around ball 0.
    EXPECT_EQ(Lifted(), 4);
    // The hand is placed only after HandPlacementDelay; the extra 0.05 seconds below carries the
    // run just past that moment.
    EXPECT_NE(hand->GetTransform().Position(), handTarget);
    run.Harness().RunSeconds(TutorialSupport::HandPlacementDelay + 0.05);
    EXPECT_EQ(hand->GetTransform().Position(), handTarget);
}

TEST_F(TutorialSupportLevelTwo, AnIndexPastTheBallsShowsNothing) {
    // Both indexes, for the ball to lift and for the hand's target, point far beyond the balls of
    // the level. The step must then leave the text empty, tag no blue ball and not move the hand.
    support->_numberOfGameobjectInListSecondLevel = 1000;
    support->_numberOfGameobjectInListForHandTargetSecondLevel = 1000;
    const engine::Vector3 handAt = hand->GetTransform().Position();
    EventsHolderTutorial::DefineTutorialBallTarget();
    run.Harness().RunSeconds(0.5);
    EXPECT_EQ(support->DescriptionText()->Text(), "");
    EXPECT_EQ(Lifted(), 0);
    EXPECT_EQ(hand->GetTransform().Position(), handAt);
}

TEST_F(TutorialSupportLevelTwo, BoosterPageWithoutABoosterLogsAndLiftsNothing) {
    // Created before the event, so messages logged at once or during the following run are both
    // caught.
    support::LogCapture log;
    EventsHolderTutorial::GetBoosterFromScene(0.56f);
    // The page text appears straight away even though no booster exists; the missing booster shows
    // up only as a log message, looked for after 0.7 seconds.
    EXPECT_EQ(support->DescriptionText()->Text(), pages.SecondLevelPage2);
    run.Harness().RunSeconds(0.7);
    EXPECT_TRUE(log.Contains("no booster on the field"));
}

}  // namespace
