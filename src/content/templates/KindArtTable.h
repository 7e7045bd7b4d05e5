#pragma once

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// How each kind of the catalogue looks; the field template and the interface icons of a kind share it.
class KindArtTable {
public:
    // Empty for a kind the game draws no picture of.
    static KindArt ArtOf(PrefabName kind);
    // Adds the kind's pictures as interface images under the holder, one world unit drawn as `unit` pixels.
    static void AddImages(engine::GameObject& holder, PrefabName kind, float unit);
};

}  // namespace content
