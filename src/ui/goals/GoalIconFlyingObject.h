#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "level/ISpriteRenderUtility.h"
#include "ui/IGoalIconFlyingObject.h"
#include "ui/goals/GoalIconFlyingObjectAbstract.h"

// The pooled goal icon (kind GoalIcon): it shows the collected object's sprites on its renderers while it
// flies to its goal counter.
class GoalIconFlyingObject : public GoalIconFlyingObjectAbstract,
                             public IGoalIconFlyingObject,
                             public ISpriteRenderUtility {
public:
    using Sprites = IGoalIconFlyingObject::Sprites;
    using Callback = IGoalIconFlyingObject::Callback;

    GoalIconFlyingObject() = default;
    GoalIconFlyingObject(const GoalIconFlyingObject&) = default;

    // Collects every sprite renderer on the object and below it, inactive ones too, and numbers the icon's
    // name with the icons made so far in this run.
    void Awake() override;

    // The renderers become the flight's, the icon's registry record takes its settings afresh, the sprites
    // are handed out, then the flight starts.
    void Construct(PrefabName objectId, PrefabName goalIconObjectId, const Sprites& sprites,
                   engine::GameObject* targetObject, IGoalIconReceiver* iGoalIconReceiver, float flyDuration,
                   const engine::Spline* rout, Callback callBack) override;
    void DefineSpriteRenderers(const std::vector<engine::SpriteRenderer*>& spriteRenderers) override;

    std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const override;

    // A diagnostic: logs the driver's and the icon's parent's names.
    void Check(const engine::GameObject& driverObject) const;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
};
