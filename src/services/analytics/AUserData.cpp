/*
 * Gives tracker records their default log text and saves them as JSON under their own key.
 */
#include "services/analytics/AUserData.h"

#include "core/tools/TypeName.h"
#include "engine/io/PlayerPrefs.h"

namespace OrvModules::Analytics {

std::string AUserData::ToString() const {
    // AUserData is polymorphic, so typeid(*this) yields the derived record's type.
    return TypeName(typeid(*this));
}

void AUserData::Save() const {
    engine::PlayerPrefs::SetString(playerPrefsKey, ToJson());
}

}  // namespace OrvModules::Analytics
