#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/kinds/PrefabName.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/tutorial/TutorialAbstract.h"
#include "ui/tutorial/TutorialHandStateAnimation.h"

class TutorialDescriptionScriptableObject;

// The steps of the guided tutorial of levels 1 to 3, inside the tutorial layout: each step sets the page
// text, makes its balls (or booster) the only tappable objects and points the hand at its target. Balls are
// picked by index in the registry's list of active plain balls; an index past the list matches nothing, so
// that step shows no text, highlight or hand.
class TutorialSupport : public TutorialAbstract {
public:
    TutorialSupport() = default;
    TutorialSupport(const TutorialSupport&) = default;

    // The base, then the "tap to continue" text and the arrow hidden and the hand shown.
    void OnEnable() override;
    void SubscribesEvents() override;
    void UnSubscribesEvents() override;

    // The first page of each tutorial.
    void DefineBallTarget();
    // Level 1's second and third pages.
    void StepOneFirstLevel();
    void StepTwoFirstLevel();
    // The booster page of levels 2 and 3: the text now, the booster after the delay.
    void GetBoosterFromScene(float delay);

    // Bound in the scene.
    const std::string& SetText(const std::string& text);
    void InstantiateGoalParicleEffect(engine::Vector3 position);
    void ResetCanvasSortingLayerObject();
    // Whether the panda of level 1 looks up after its entrance (shared by every panda).
    void PandaEyesUp(bool eyesUp);

    engine::UILabel* DescriptionText() const { return _notificationText.Get(); }
    ::TutorialHandStateAnimation* TutorialHandStateAnimation() const {
        return _tutorialHandStateAnimation.Get();
    }

    std::shared_ptr<const TutorialDescriptionScriptableObject> _tutorialObj;
    engine::Ref<engine::UILabel> _notificationText;
    engine::Ref<::TutorialHandStateAnimation> _tutorialHandStateAnimation;
    engine::Ref<engine::GameObject> _arrowHintObject;
    engine::Ref<engine::GameObject> _btnClose;
    engine::Ref<engine::GameObject> _tapToContinueText;
    engine::Ref<engine::GameObject> _goalParticleSystem;
    engine::Ref<engine::GameObject> panelGameplayGoalData;
    int _numberOfGameobjectInListFirstLevel = 18;
    int _numberOfGameobjectInListForHandTargetFirstLevel = 17;
    int _numberOfGameobjectInListFirst2Level = 27;
    int _numberOfGameobjectInListForHandTargetFirst2Level = 26;
    int _numberOfGameobjectInListSecondLevel = 0;
    int _numberOfGameobjectInListForHandTargetSecondLevel = 1;
    int _numberOfGameobjectInListThirdLevel = 46;
    int _numberOfGameobjectInListForHandTargetThirdLevel = 37;
    float _findBallRadius = 2.0f;

    // How long the hand waits before it moves to a ball.
    static constexpr float HandPlacementDelay = 0.1f;

private:
    // Calls the step with each active plain ball and its index, in registry order.
    static void ForEachBall(const std::function<void(engine::GameObject&, int)>& step);
    // The first chest on the field, or null.
    static engine::GameObject* FirstChestOnTheField();
    void Highlight(PrefabName kind, engine::GameObject& ball);
    void SetHandTrigger(const char* trigger);
    // Moves the hand to the object after HandPlacementDelay.
    void GetPositionFromTarget(engine::GameObject& target);
    engine::Routine PlaceHand(engine::Ref<engine::GameObject> target);
    void PointAtFirstBooster();
    engine::GameObject* HandObject() const;
    const TutorialDescriptionScriptableObject& Pages();
};
