#pragma once

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace content {

// How each kind of the catalogue looks; the field template and the interface icons of a kind share it.
class KindArtTable {
public:
    // Empty for a kind the game draws no picture of.
    static KindArt ArtOf(PrefabName kind);
};

}  // namespace content
