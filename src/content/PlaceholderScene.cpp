#include "content/PlaceholderScene.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

namespace {

// Bobs its object up and down so a run shows something moving.
class Bobbing final : public engine::Component {
public:
    void Update() override {
        float y = 0.25f * std::sin(engine::Time::ElapsedTime() * 2.0f);
        GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, y, 0.0f});
    }
};

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});

    engine::GameObject& ball = scene.CreateGameObject("Ball");
    ball.AddComponent<Bobbing>();
}

}  // namespace content
