/*
 * Builds a small self-contained scene from primitives made in code: a bobbing disc, a wavy floor
 * line, a title and a welcome panel. Build places the world objects in front of an orthographic
 * camera and then calls BuildWelcomePanel for the screen-space part. After that only Bobbing does
 * work each frame, and the button just writes to the log.
 */
#include "content/PlaceholderScene.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"

namespace content {

namespace {

// Bobs its object up and down so a run shows something moving.
class Bobbing final : public engine::Component {
public:
    // The sine swings y a quarter unit either side of zero, with a full cycle about every 3.14
    // seconds. Only x is kept: y and z are overwritten each frame, so to bob around another height
    // the object needs a parent placed there.
    void Update() override {
        float y = 0.25f * std::sin(engine::Time::ElapsedTime() * 2.0f);
        GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, y, 0.0f});
    }
};

// A screen-space panel over the lower sea with a greeting and a button.
void BuildWelcomePanel(engine::Scene& scene) {
    using namespace engine;
    Canvas& canvas = UIBuilder::CreateCanvas(scene, {.name = "Welcome Canvas"});
    PanelDef panel;
    panel.name = "Welcome Panel";
    // Measured from the bottom centre of the canvas: the panel is 860 by 380 and starts 380 up, so
    // it reaches from 380 to 760.
    panel.placement = Placement::At({0.0f, 380.0f}, {860.0f, 380.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    panel.color = {0.02f, 0.15f, 0.3f, 0.75f};
    Image& background = UIBuilder::CreatePanel(canvas.GetTransform(), panel);
    LabelDef greeting;
    // The anchors span the panel's upper half and the last pair trims the size, which leaves 800
    // by 170. That half starts at 190, above the button's top edge at 50 + 120 = 170.
    greeting.placement = {{0.0f, 0.5f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-60.0f, -20.0f}};
    greeting.text = "Welcome to the <color=#FFD23F>reef</color>!";
    greeting.fontSize = 56.0f;
    UIBuilder::CreateLabel(background.GetTransform(), greeting);
    ButtonDef play;
    play.name = "Play Button";
    play.placement = Placement::At({0.0f, 50.0f}, {360.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    play.text = "Play";
    play.color = {1.0f, 0.82f, 0.25f, 1.0f};
    play.onClick = [] { Debug::Log("Play pressed"); };
    UIBuilder::CreateButton(background.GetTransform(), play);
}

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& view = camera.AddComponent<engine::Camera>();
    // Half the height of the view: with the camera at y 0 it shows y from -8 to 8, which takes in
    // the title at 4.5 and the floor near -5.5.
    view.SetOrthographicSize(8.0f);
    view.SetBackgroundColor({0.05f, 0.32f, 0.52f, 1.0f});

    engine::GameObject& ball = scene.CreateGameObject("Ball");
    ball.AddComponent<Bobbing>();
    engine::DiscSpec disc;
    disc.size = 256;
    disc.color = {0.95f, 0.3f, 0.35f, 1.0f};
    disc.placement.pixelsPerUnit = 128.0f;  // two units across
    ball.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteFactory::Disc(disc));

    // The sea floor: a wavy line across the bottom of the view.
    engine::GameObject& floor = scene.CreateGameObject("Sea Floor");
    auto& line = floor.AddComponent<engine::LineRenderer>();
    std::vector<engine::Vector3> wave;
    // The bound is inclusive, so 25 points make 24 segments from x = -5 to x = 5. For i = 12, x is
    // 0 and y is -5.5; with a plain "less than" the line would stop near x = 4.58.
    for (int i = 0; i <= 24; ++i) {
        float x = -5.0f + static_cast<float>(i) * (10.0f / 24.0f);
        wave.push_back({x, -5.5f + 0.3f * std::sin(x * 1.7f), 0.0f});
    }
    line.SetPositions(std::move(wave));
    line.SetStartWidth(0.25f);
    line.SetEndWidth(0.25f);
    // The points run from left to right, so the start colour is at the left end.
    line.SetStartColor({0.95f, 0.85f, 0.55f, 1.0f});
    line.SetEndColor({0.85f, 0.7f, 0.4f, 1.0f});

    engine::GameObject& title = scene.CreateGameObject("Title");
    title.GetTransform().SetPosition({0.0f, 4.5f, 0.0f});
    auto& label = title.AddComponent<engine::Label>();
    label.SetText("Reef <color=#FFD23F>Pop</color>");
    label.SetFontSize(1.4f);
    label.SetBold(true);
    label.SetOutlineWidth(0.08f);
    label.SetOutlineColor({0.02f, 0.15f, 0.3f, 1.0f});
    label.SetSortingLayerName("UI");

    BuildWelcomePanel(scene);
}

}  // namespace content
