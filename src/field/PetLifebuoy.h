#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"
#include "field/IPetBuoyLocked.h"

namespace engine {
class Label;
}

// The lifebuoy pet, locked by colour locks whose amounts its counters show.
class PetLifebuoy final : public FieldObjectAbstract, public IPetBuoyLocked {
public:
    PetLifebuoy() = default;
    PetLifebuoy(const PetLifebuoy&) = default;

    std::vector<engine::Label*> TextAmountToCollectCounter() const override;

    std::vector<engine::Ref<engine::Label>> _textAmountToCollectCounter;  // editor-set
};
