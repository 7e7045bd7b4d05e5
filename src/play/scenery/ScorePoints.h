#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// A floating score text's holder; its only behaviour is removing itself, bound in the scene data.
class ScorePoints : public engine::Component {
public:
    ScorePoints() = default;
    ScorePoints(const ScorePoints&) = default;

    void selfDestroy();

    // Editor-set fields.
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> textParent1;
    engine::Ref<engine::GameObject> textParent2;
    engine::Ref<engine::GameObject> textParent3;
    engine::Ref<engine::GameObject> container;
    int textValue = 0;
    bool flagIsActivated = false;
    float lifeTime = 4.0f;
    float t = 0.0f;
};
