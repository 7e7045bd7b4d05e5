/*
 * Gives the tutorial components a common start and end, plus helpers for activation, delayed
 * actions and sorting. On enabling, each component subscribes and rebuilds its own list of
 * switched-on tutorial components, and the one that heads its own list raises the start event. On
 * disabling, the field's sprites are restored before the handlers are detached. Derived classes
 * that override OnEnable or OnDisable have to call the base, or neither their subscriptions nor
 * the start event happen.
 */
#include "ui/tutorial/TutorialAbstract.h"

#include <algorithm>

#include "core/events/EventsHolderTutorial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "level/LevelStorage.h"
#include "level/ObjectSpritesController.h"
#include "level/ObjectsStorage.h"
#include "play/SelectorObjectsAroundTarget.h"

namespace {

// Active once the activation under way reaches it: it and every object above it are switched on. (An
// activation wakes the hierarchy from the top down, so objects further down are not active yet.)
bool SwitchedOn(const engine::GameObject& object) {
    // One switched-off ancestor is enough to exclude the object, even when its own flag is on.
    for (const engine::Transform* node = &object.GetTransform(); node != nullptr; node = node->Parent()) {
        if (!node->GetGameObject().ActiveSelf()) return false;
    }
    return true;
}

}  // namespace

void TutorialAbstract::OnEnable() {
    // Must come before the start event below, so that the component raising it already has its own
    // handlers attached.
    SubscribesEvents();
    _tutorialAbstract.clear();
    const std::vector<TutorialAbstract*> found = engine::FindObjectsOfType<TutorialAbstract>(true);
    // With A, B and C found in that order and all switched on, the list becomes C, B, A. Each of
    // the three builds the same list, but only C finds itself at the front and raises the event.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if ((*it)->Enabled() && SwitchedOn((*it)->GetGameObject())) _tutorialAbstract.emplace_back(*it);
    }
    if (!_tutorialAbstract.empty() && _tutorialAbstract.front().Get() == this)
        EventsHolderTutorial::ActiveTutorial();
}

void TutorialAbstract::OnDisable() {
    ResetSprites();
    UnSubscribesEvents();
}

void TutorialAbstract::ResetSprites() {
    // Tested before the scene searches, so that an OnDisable during shutdown returns without
    // looking for either object.
    if (ObjectsStorage::ApplicationIsQuitting() || ObjectSpritesController::ApplicationIsQuitting()) return;
    const ObjectsStorage* storage = engine::FindObjectOfType<ObjectsStorage>(true);
    if (storage == nullptr || storage->PlayableObjectsHolder() == nullptr) return;
    ObjectSpritesController* sprites = engine::FindObjectOfType<ObjectSpritesController>(true);
    if (sprites == nullptr) return;
    sprites->ResetSpritesTags();
    sprites->ResetSpritesLayer();
}

void TutorialAbstract::EnableObject(engine::GameObject* object, std::optional<engine::Vector3> position) {
    if (object == nullptr) return;
    // Moved while still inactive, so that whatever runs on activation already sees the new
    // position.
    if (position) object->GetTransform().SetPosition(*position);
    object->SetActive(true);
}

void TutorialAbstract::DisableObject(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}

void TutorialAbstract::Await(float seconds, std::function<void()> action) {
    StartCoroutine(AwaitRoutine(seconds, std::move(action)));
}

// The parameters are taken by value because the coroutine keeps its own copies across the wait;
// references could dangle once Await has returned.
engine::Routine TutorialAbstract::AwaitRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    // Calling an empty std::function would throw, so a missing action just ends the routine.
    if (action) action();
}

void TutorialAbstract::ChangeObjectSortingComponent(engine::GameObject* targetObject,
                                                    const std::string& tagName,
                                                    const std::string& sortingLayerName, int sortingOrder) {
    SelectorObjectsAroundTarget::ChangeObjectSortingComponent(targetObject, tagName, sortingLayerName,
                                                              sortingOrder);
}

void TutorialAbstract::CanvasSortingForGameobject(engine::GameObject& object,
                                                  const std::string& sortingLayerName, int sortingOrder,
                                                  bool overrideSorting) {
    engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    if (canvas == nullptr) canvas = &object.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(overrideSorting);
    canvas->SetSortingLayerName(sortingLayerName);
    canvas->SetSortingOrder(sortingOrder);
}

void TutorialAbstract::RemoveSortingCanvasFromObject(engine::GameObject& object) {
    // The canvas stays on the object and only stops overriding, so a later
    // CanvasSortingForGameobject reuses it instead of adding another.
    if (engine::Canvas* canvas = object.GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
}

int TutorialAbstract::CurrentLevelNumber() {
    const LevelStorage* levels = engine::FindObjectOfType<LevelStorage>(true);
    // Callers treat the 0 as a level without tutorial pages: it matches no case in
    // TutorialSupport::DefineBallTarget.
    return levels != nullptr && levels->CurrentLevel() != nullptr ? levels->CurrentLevel()->LevelNum() : 0;
}
