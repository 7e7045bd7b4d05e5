#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

// The base of the tutorial components inside the tutorial layout.
//
// When enabled it subscribes (SubscribesEvents) and then searches the enabled tutorial components that are
// switched on (their objects and all above them), also those an activation under way has not reached yet. The
// search walks the scene from its last object back, so the component found first is the one that wakes last
// when the layout opens: that one raises EventsHolderTutorial::ActiveTutorial, once per opening, after every
// other tutorial component of the layout (the manager and the steps among them) has subscribed. When disabled
// it gives the field objects their tags and sprite layers back (ResetSprites) and unsubscribes.
class TutorialAbstract : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void SubscribesEvents() {}
    virtual void UnSubscribesEvents() {}

    // Every active field object "Untagged" and on its recorded sprite layer and order again. Nothing while no
    // field registry exists (screens without a field, the run shutting down).
    static void ResetSprites();

    // Activates the object, first moving it to the position when one is given.
    static void EnableObject(engine::GameObject* object,
                             std::optional<engine::Vector3> position = std::nullopt);
    static void DisableObject(engine::GameObject* object);
    // Waits `seconds` on a routine of this component, then runs the action when there is one.
    void Await(float seconds, std::function<void()> action);
    // See SelectorObjectsAroundTarget::ChangeObjectSortingComponent.
    static void ChangeObjectSortingComponent(engine::GameObject* targetObject, const std::string& tagName,
                                             const std::string& sortingLayerName, int sortingOrder);
    // Gives the object a canvas of its own (added when it has none) drawn on the layer and order, or not.
    static void CanvasSortingForGameobject(engine::GameObject& object, const std::string& sortingLayerName,
                                           int sortingOrder, bool overrideSorting);
    static void RemoveSortingCanvasFromObject(engine::GameObject& object);
    // The number of the level being played; 0 while none is.
    static int CurrentLevelNumber();

    // The enabled tutorial components of the last search, in search order.
    const std::vector<engine::Ref<TutorialAbstract>>& TutorialComponents() const { return _tutorialAbstract; }

protected:
    TutorialAbstract() = default;
    TutorialAbstract(const TutorialAbstract&) = default;

private:
    static engine::Routine AwaitRoutine(float seconds, std::function<void()> action);

    std::vector<engine::Ref<TutorialAbstract>> _tutorialAbstract;
};
