#pragma once

#include <vector>

namespace engine {
class GameObject;
}

// Puts the bodies of the objects on the field back to their initial settings, all but the excepted ones.
class RigidbodyUtilityCtrl {
public:
    // Every object on the field with a body gets its initial body settings back; the excepted objects keep
    // what they have now. Excepted objects that the registry does not hold are skipped.
    static void ResetAllRigidBodyObjects(const std::vector<engine::GameObject*>& exceptions);
};
