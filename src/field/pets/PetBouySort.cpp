#include "field/pets/PetBouySort.h"

#include "core/log/Log.h"
#include "engine/math/Quaternion.h"

namespace {

constexpr float QuarterTurn = 90.0f;

}  // namespace

void PetBouySort::OnEnable() {
    if (_lockedObject.empty()) return;
    for (size_t i = 0; i + 1 < _lockedObject.size(); ++i) {
        engine::GameObject* piece = _lockedObject[i]._colorLockedObjects.Get();
        if (piece == nullptr || !piece->ActiveInHierarchy()) continue;
        // The quaternion's z component read as degrees, as the pieces were always turned.
        const float z = piece->GetTransform().Rotation().z;
        piece->GetTransform().SetLocalRotation(engine::Quaternion::AngleZ(z + QuarterTurn));
        Log::LogOut(piece->Name());
    }
}
