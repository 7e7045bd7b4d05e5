/*
 * Carries out the pages of the guided tutorial as their events arrive. The handlers look up balls,
 * chest or booster in the ObjectsStorage registry, set the text, pass objects on for highlighting
 * and send the hand to a target. DefineBallTarget picks its page by level number, while the later
 * pages have events of their own. Balls are reached through ForEachBall, and the hand follows them
 * through a short routine.
 */
#include "ui/tutorial/TutorialSupport.h"

#include "app/holders/TutorialDescriptionScriptableObject.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/UILabel.h"
#include "field/IBooster.h"
#include "field/INormalColoredBallObject.h"
#include "field/effects/PandaAnimationController.h"
#include "level/ObjectsStorage.h"
#include "level/PoolManagerDataContainer.h"
#include "play/SelectorObjectsAroundTarget.h"
#include "ui/tutorial/TutorialHandStateAnimation.h"

void TutorialSupport::OnEnable() {
    TutorialAbstract::OnEnable();
    DisableObject(_tapToContinueText.Get());
    DisableObject(_arrowHintObject.Get());
    // The full-screen close area belongs to the last page only; a replayed tutorial starts without it.
    DisableObject(_btnClose.Get());
    // No position is given, so the hand keeps its present place until a step moves it.
    EnableObject(HandObject());
}

void TutorialSupport::SubscribesEvents() {
    using T = EventsHolderTutorial;
    // Each subscription here needs its twin in UnSubscribesEvents, or the handler would stay
    // attached after the component is disabled.
    T::OnDefineTutorialBallTarget.Subscribe(this, &TutorialSupport::DefineBallTarget);
    T::OnEnabledTutorialStepOne.Subscribe(this, &TutorialSupport::StepOneFirstLevel);
    T::OnEnabledTutorialLeveOneSecondStage.Subscribe(this, &TutorialSupport::StepTwoFirstLevel);
    T::OnGetBoosterFromScene.Subscribe(this, &TutorialSupport::GetBoosterFromScene);
}

void TutorialSupport::UnSubscribesEvents() {
    using T = EventsHolderTutorial;
    T::OnDefineTutorialBallTarget.Unsubscribe(this, &TutorialSupport::DefineBallTarget);
    T::OnEnabledTutorialStepOne.Unsubscribe(this, &TutorialSupport::StepOneFirstLevel);
    T::OnEnabledTutorialLeveOneSecondStage.Unsubscribe(this, &TutorialSupport::StepTwoFirstLevel);
    T::OnGetBoosterFromScene.Unsubscribe(this, &TutorialSupport::GetBoosterFromScene);
}

void TutorialSupport::DefineBallTarget() {
    SetHandTrigger("Default");
    // The text and the hand have separate ball indices. On level 1 the defaults are 18 and 17, so
    // with exactly 18 active balls (0 to 17) the hand moves, but no text or highlight appears.
    struct Page {
        int textBall;
        int handBall;
        const std::string* text;
        PrefabName kind;
    };
    const TutorialDescriptionScriptableObject& pages = Pages();
    Page page{};
    switch (CurrentLevelNumber()) {
        case 1:
            page = {_numberOfGameobjectInListFirstLevel, _numberOfGameobjectInListForHandTargetFirstLevel,
                    &pages.FirstLevelPage1, PrefabName::BallRed};
            break;
        case 2:
            page = {_numberOfGameobjectInListSecondLevel, _numberOfGameobjectInListForHandTargetSecondLevel,
                    &pages.SecondLevelPage1, PrefabName::BallBlue};
            break;
        case 3:
            page = {_numberOfGameobjectInListThirdLevel, _numberOfGameobjectInListForHandTargetThirdLevel,
                    &pages.ThirdLevelPage1, PrefabName::BallBlue};
            break;
        // Other levels leave before the registry is touched; only the hand's trigger has been set
        // by then.
        default:
            return;
    }
    // Capturing by reference is fine because ForEachBall calls the step before it returns and does
    // not keep it.
    ForEachBall([&](engine::GameObject& ball, int index) {
        if (index == page.textBall) {
            SetText(*page.text);
            Highlight(page.kind, ball);
        }
        if (index == page.handBall) GetPositionFromTarget(ball);
    });
}

void TutorialSupport::StepOneFirstLevel() {
    ForEachBall([&](engine::GameObject& ball, int index) {
        // With the defaults the text needs ball 27 and the hand ball 26, so fewer than 27 active
        // balls leave the previous page as it was.
        if (index == _numberOfGameobjectInListFirst2Level) {
            SetText(Pages().FirstLevelPage2);
            Highlight(PrefabName::BallOrange, ball);
        }
        if (index == _numberOfGameobjectInListForHandTargetFirst2Level) {
            SetHandTrigger("Default");
            GetPositionFromTarget(ball);
        }
    });
}

void TutorialSupport::StepTwoFirstLevel() {
    // The page is set up from inside the ball loop, so it needs at least one active ball as well
    // as a chest.
    ForEachBall([&](engine::GameObject& ball, int /*index*/) {
        engine::GameObject* chest = FirstChestOnTheField();
        if (chest == nullptr) return;
        if (auto* renderer = chest->GetComponentInChildren<engine::SpriteRenderer>())
            renderer->SetSortingLayerName("UI");
        EnableObject(_tapToContinueText.Get());
        EnableObject(_btnClose.Get());
        SetText(Pages().FirstLevelPage3);
        Highlight(PrefabName::Chest, ball);
        GetPositionFromTarget(ball);
    });
}

engine::GameObject* TutorialSupport::FirstChestOnTheField() {
    // By kind, not by name: the level builder numbers its objects across the run.
    for (const auto& record : ObjectsStorage::RequireRegistry().ActiveObjects()) {
        if (record->IsActiveOnScene() && record->DataContainer().ObjectId() == PrefabName::Chest)
            return record->PlayableGameObject();
    }
    return nullptr;
}

void TutorialSupport::GetBoosterFromScene(float delay) {
    const int level = CurrentLevelNumber();
    // Any other level keeps the text it has, but the wait for the booster starts all the same.
    if (level == 2) SetText(Pages().SecondLevelPage2);
    if (level == 3) SetText(Pages().ThirdLevelPage2);
    // The booster is looked up after the wait, not now, so one that becomes active during the
    // delay is still found.
    Await(delay, [this] { PointAtFirstBooster(); });
}

void TutorialSupport::PointAtFirstBooster() {
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // Position 0 exists only when at least one booster is active, so the count is checked before
    // the lookup.
    if (registry.GetObjectsAmountOfTypeByActiveState(typeid(IBooster), true) == 0) {
        engine::Debug::LogError("Tutorial: no booster on the field to point at");
        return;
    }
    engine::GameObject* booster =
        registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(typeid(IBooster), 0, true)
            .GameObject();
    if (booster == nullptr) return;
    const int level = CurrentLevelNumber();
    // Other levels keep the current gesture, yet the hand still moves to the booster.
    if (level == 2) SetHandTrigger("Row");
    if (level == 3) SetHandTrigger("Cross");
    // The hand moves at once here, without HandPlacementDelay, since the caller has already
    // waited.
    if (engine::GameObject* hand = HandObject())
        hand->GetTransform().SetPosition(booster->GetTransform().Position());
    // The new tag and layer last until ResetSprites restores the field objects, which the base
    // does when a tutorial component is disabled.
    ChangeObjectSortingComponent(booster, "Tutorial", "UI", 15);
}

// Returns the same reference it was given, so the result is valid only as long as the caller's
// string.
const std::string& TutorialSupport::SetText(const std::string& text) {
    if (engine::UILabel* label = _notificationText.Get()) label->SetText(text);
    return text;
}

void TutorialSupport::InstantiateGoalParicleEffect(engine::Vector3 position) {
    engine::GameObject* effect = _goalParticleSystem.Get();
    if (effect == nullptr) return;
    // The copy becomes a sibling of this object, not a child. Its position and scale are set after
    // parenting, so they replace whatever it took over from the original or the parent.
    engine::GameObject& copy = engine::Instantiate(*effect, GetTransform().Parent());
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetLocalScale(engine::Vector3::One());
}

void TutorialSupport::ResetCanvasSortingLayerObject() {
    if (engine::GameObject* panel = panelGameplayGoalData.Get()) RemoveSortingCanvasFromObject(*panel);
}

void TutorialSupport::PandaEyesUp(bool eyesUp) {
    PandaAnimationController::SetRedPandaEyesUp(eyesUp);
}

void TutorialSupport::ForEachBall(const std::function<void(engine::GameObject&, int)>& step) {
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // Counted once before the loop, while each ball is looked up by its place among the active
    // ones. A step must therefore not activate or deactivate balls: switching off ball 3 would
    // move ball 4 into its place, and the last lookup would run past the end.
    const int count = registry.GetObjectsAmountOfTypeByActiveState(typeid(INormalColoredBallObject), true);
    for (int index = 0; index < count; ++index) {
        engine::GameObject* ball = registry
                                       .GetPoolManagerDataContainerOfTypeByPositionIdActiveState(
                                           typeid(INormalColoredBallObject), index, true)
                                       .GameObject();
        // A ball without an object is skipped but still uses up its index, so the configured
        // numbers keep their meaning.
        if (ball != nullptr) step(*ball, index);
    }
}

void TutorialSupport::Highlight(PrefabName kind, engine::GameObject& ball) {
    // The kind need not be that of the ball: StepTwoFirstLevel passes Chest together with a plain
    // ball.
    SelectorObjectsAroundTarget::Require().ColliderCheck(kind, &ball, _findBallRadius);
}

void TutorialSupport::SetHandTrigger(const char* trigger) {
    if (::TutorialHandStateAnimation* hand = _tutorialHandStateAnimation.Get()) hand->SetTrigger(trigger);
}

void TutorialSupport::GetPositionFromTarget(engine::GameObject& target) {
    StartCoroutine(PlaceHand(engine::Ref<engine::GameObject>(&target)));
}

engine::Routine TutorialSupport::PlaceHand(engine::Ref<engine::GameObject> target) {
    co_await engine::WaitForSeconds(HandPlacementDelay);
    // Hand and target are resolved only after the wait, as either may be gone by then. The
    // position is read at that moment too, so a ball that moved during the 0.1 seconds is met at
    // its new place.
    engine::GameObject* hand = HandObject();
    engine::GameObject* ball = target.Get();
    if (hand != nullptr && ball != nullptr) hand->GetTransform().SetPosition(ball->GetTransform().Position());
}

engine::GameObject* TutorialSupport::HandObject() const {
    ::TutorialHandStateAnimation* hand = _tutorialHandStateAnimation.Get();
    return hand != nullptr ? &hand->GetGameObject() : nullptr;
}

const TutorialDescriptionScriptableObject& TutorialSupport::Pages() {
    // Without texts of its own the component shows the built-in ones.
    if (_tutorialObj == nullptr) _tutorialObj = DataAsset::Load<TutorialDescriptionScriptableObject>();
    // The texts are loaded at most once and then held by the member, so references to them stay
    // valid until _tutorialObj is replaced or the component is destroyed.
    return *_tutorialObj;
}
