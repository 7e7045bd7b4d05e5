/*
 * Builds the run's templates on first use and keeps them in a runtime system. Build reads the
 * object table, makes field templates and icons row by row, and then the catalogue, whose entries
 * find those templates by name. The level mesh, backgrounds, ground pieces, fan and corals follow
 * in the same set.
 */
#include "content/templates/ContentTemplates.h"

#include "app/holders/StageBackgroundHolder.h"
#include "content/templates/FieldTemplates.h"
#include "content/templates/FixtureTemplates.h"
#include "content/templates/GroundTemplates.h"
#include "engine/io/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectTable.h"

namespace content {

ContentTemplates& ContentTemplates::Of(engine::Runtime& runtime) {
    ContentTemplates& assets = runtime.GetOrAddSystem<ContentTemplates>();
    // The template set doubles as the mark that Build has finished.
    if (assets._templates == nullptr) assets.Build(runtime);
    return assets;
}

void ContentTemplates::Build(engine::Runtime& runtime) {
    auto templates = std::make_unique<TemplateSet>(runtime.Templates());
    const auto rows =
        PlayableObjectTable::Parse(engine::Resources::LoadText(PlayableObjectTable::ResourcePath));
    for (const PlayableObjectTable::Row& row : rows) {
        const PrefabName kind = *TryParsePrefabName(row._playableId);
        if (!row._prefabGameScene.empty()) FieldTemplates::Build(*templates, kind, row._prefabGameScene);
        for (const std::string* icon : {&row._prefabUiIcon, &row._prefabUiIconAnim, &row._goalUiPrefab}) {
            // Rows and columns may name the same picture; the first kind to name it decides how it
            // looks.
            if (!icon->empty() && templates->Find(*icon) == nullptr)
                FieldTemplates::BuildIcon(*templates, kind, *icon);
        }
    }
    // Runs after the whole loop, since a name can only be found once its template exists.
    _catalogue = std::make_shared<PlayableObjectPrefabHolder>(PlayableObjectTable::BuildEntries(
        rows, [&](std::string_view name) { return templates->Find(name); }));
    _catalogue->CheckDestroyableKindsReactToHits();
    _levelMesh = &GroundTemplates::BuildLevelMesh(*templates);
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    for (engine::GameObject* background : GroundTemplates::BuildBackgrounds(*templates))
        backgrounds.emplace_back(background);
    _backgrounds = DataAsset::Load<StageBackgroundHolder>(std::move(backgrounds));
    _groundPieces = GroundTemplates::BuildGroundPieces(*templates);
    _fan = &FixtureTemplates::BuildFan(*templates);
    _corals = FixtureTemplates::BuildCorals(*templates);
    // Stored last: if a step above throws, the pointer stays null and the next call of Of builds
    // again.
    _templates = std::move(templates);
}

}  // namespace content
