#pragma once

#include <string>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "core/singleton/Singleton.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/LineRenderData.h"

// Lifts the sprites of the objects on the field into another sorting layer and order (the interface layer
// while a power-up is aimed) and puts them back as their registry entries recorded them. It works on the
// registry's handed-out objects only.
class ObjectSpritesController : public Singleton<ObjectSpritesController> {
public:
    // Per lifted object, its renderers' state before the lift (the restore does not read it).
    struct ObjectsSprites {
        std::vector<std::string> _sortingLayerName;
        std::vector<int> _sortingOrder;
        engine::Ref<engine::GameObject> _gameObject;
        std::vector<engine::Color> _color;
    };

    ObjectSpritesController() = default;
    ObjectSpritesController(const ObjectSpritesController&) = default;

    // Restores.
    void OnDisable() override;

    // Target layer "UI" and base order 3, then the lift. Pets penguins and chests are not lifted.
    void SetSpritesForPowerUp();
    // Every handed-out object with sprites back to its entry's recorded layer, order and colour.
    void ResetSpritesLayer();
    // Every handed-out object with sprites gets the tag "Untagged".
    void ResetSpritesTags();
    // While subscribed, every object added to the field lifts all of them again (no caller in the game).
    void Subscribe();
    void UnSubscribe();
    void ActivateSortingOrderForObjects(bool activeState, bool colliderState);
    void OnSetSpriteRenderInterfaces(engine::GameObject* playableObject, PrefabName objectId);

    const std::vector<ObjectsSprites>& LiftedSprites() const { return objectsSprites; }
    const std::string& SpriteLayerName() const { return _spriteLayerName; }
    int SpriteLayerOrder() const { return _spriteLayerOrder; }
    int ObjectAmount() const { return _objectAmount; }

    // Editor-set.
    engine::Color _colorUtility{200.0f, 200.0f, 200.0f, 255.0f};
    LineRenderData::ColorGradient _gradientUtility;

private:
    void SetAllSpriteRenderInterfaces(const std::string& layerName, int baseOrder);
    void GetContainsDropDownCheckerType();

    std::vector<ObjectsSprites> objectsSprites;
    std::string _spriteLayerName = "GameObjects";
    int _spriteLayerOrder = 101;
    engine::Ref<engine::GameObject> _dataContainer;  // the object of the last entry a lift visited
    int _objectAmount = 0;
};
