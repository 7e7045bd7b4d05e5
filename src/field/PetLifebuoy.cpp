/*
 * Resolves the editor-set label references afresh on each call.
 */
#include "field/PetLifebuoy.h"

#include "engine/render/Label.h"
#include "level/InterfaceRef.h"

std::vector<engine::Label*> PetLifebuoy::TextAmountToCollectCounter() const {
    return ResolveRefs(_textAmountToCollectCounter);
}
