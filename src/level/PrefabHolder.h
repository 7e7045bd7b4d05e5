#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// A table of the plain-ball templates, keyed by an enumeration of its own (its values are not PrefabName's).
// Rebuilt when enabled; a second template for a value already taken is refused with an error.
class PrefabHolder {
public:
    enum class PrefabEnum { BallBlue = 0, BallGreen = 1, BallOrange = 2, BallPurple = 3, BallRed = 4 };

    struct PrefabData {
        engine::Ref<engine::GameObject> _prefab;
        PrefabEnum _enum = PrefabEnum::BallBlue;
    };

    std::vector<PrefabData> _prefabArray;  // editor-set

    // Writes "\t prefab holder update" to the log, then fills the maps.
    void OnEnable();
    // The editor's validation: fills the maps.
    void OnValidate() { Fill(); }

    // The template stored for the value that the template of this name was listed with; null when none.
    engine::GameObject* GetPrefab(std::string_view objectId) const;
    engine::GameObject* GetPrefab(PrefabEnum objectEnum) const;

    static std::string_view EnumName(PrefabEnum value);

private:
    void Fill();

    std::map<PrefabEnum, engine::Ref<engine::GameObject>> _enumPrefabDictionary;
    std::unordered_map<std::string, PrefabEnum> _stringEnumDictionary;
};
