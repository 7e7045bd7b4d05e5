#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/assets/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The stage background templates by name; the first template is the fallback for a name no template has.
class StageBackgroundHolder : public DataAsset {
public:
    explicit StageBackgroundHolder(std::vector<engine::Ref<engine::GameObject>> backgroundPrefab = {})
        : _backgroundPrefab(std::move(backgroundPrefab)) {}

    // Builds the table by template name; a name met again logs an error and keeps the first template.
    void OnEnable() override;

    // The template of that name, or the first one; null (logged) when there is none at all.
    engine::GameObject* GetBackgroundPrefab(const std::string& bgName) const;
    // The template at that index; null (logged) for an index outside the list.
    engine::GameObject* GetBackgroundPrefab(int id) const;

private:
    std::vector<engine::Ref<engine::GameObject>> _backgroundPrefab;
    std::map<std::string, engine::Ref<engine::GameObject>> _backgroundPrefabDictionary;
};
