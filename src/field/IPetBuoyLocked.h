#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// Capability: the locked pet lifebuoy.
class IPetBuoyLocked {
public:
    virtual ~IPetBuoyLocked() = default;

    // The colour pieces the lifebuoy can wear and the holders of its locks (a destroyed one reads null).
    virtual std::vector<engine::GameObject*> LifebouyColorsPrefab() const = 0;
    virtual std::vector<engine::GameObject*> LifebouyLockHolder() const = 0;
    // The counters that show each lock's amount to collect (a destroyed one reads null).
    virtual std::vector<engine::Label*> TextAmountToCollectCounter() const = 0;
    // Shows the amount on the lifebuoy's own counter and the locked pieces, when there is anything to collect.
    virtual void GetColorsObject(int amount, engine::GameObject* lockedObjects) = 0;
    // Closes lock `index` on objects of the kind that `lockId` names (a kind or goal id), to be opened by
    // `amount` of them leaving the field on the lock's stage.
    virtual void ConstructLock(int index, const std::string& lockId, int amount) = 0;
};
