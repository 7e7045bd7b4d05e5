#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/templates/TemplateSet.h"
#include "engine/runtime/RuntimeSystem.h"

class PlayableObjectPrefabHolder;
class StageBackgroundHolder;

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace content {

// Every object template of the run and the object catalogue made from them: the field templates and
// interface pictures of each kind the shipped catalogue table names, the ground mesh, the stage backgrounds
// and the ground pieces. Made once per run, on first use.
class ContentTemplates : public engine::RuntimeSystem {
public:
    // The run's templates; made on the first call (throws what reading the catalogue table throws).
    static ContentTemplates& Of(engine::Runtime& runtime);

    const TemplateSet& Templates() const { return *_templates; }
    const std::shared_ptr<PlayableObjectPrefabHolder>& Catalogue() const { return _catalogue; }
    engine::GameObject& LevelMesh() const { return *_levelMesh; }
    // The stage backgrounds by name, "Reef1" the fallback.
    const std::shared_ptr<StageBackgroundHolder>& Backgrounds() const { return _backgrounds; }
    const std::vector<engine::GameObject*>& GroundPieces() const { return _groundPieces; }
    engine::GameObject& Fan() const { return *_fan; }
    // The coral types, the fallback first.
    const std::vector<engine::GameObject*>& Corals() const { return _corals; }

private:
    void Build(engine::Runtime& runtime);

    std::unique_ptr<TemplateSet> _templates;
    std::shared_ptr<PlayableObjectPrefabHolder> _catalogue;
    engine::GameObject* _levelMesh = nullptr;
    std::shared_ptr<StageBackgroundHolder> _backgrounds;
    std::vector<engine::GameObject*> _groundPieces;
    engine::GameObject* _fan = nullptr;
    std::vector<engine::GameObject*> _corals;
};

}  // namespace content
