#include "content/camera/CameraBuilder.h"

#include "engine/path/PathCreator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "play/camera/CamSizeLimitter.h"
#include "play/camera/CameraKelvo.h"
#include "play/path/QelBezierFollower.h"
#include "play/path/QelSplineTransmitter.h"

namespace content {

namespace {

// The design size of the game scene: a stage is 17 x 30 units.
constexpr float DesignWidth = 18.0f;
constexpr float DesignHeight = 32.0f;
// The lens sits this far below the rig, which flies to a stage's middle: a bowl's floor (13 units below the
// middle) then shows above the power-up bar (about 4.5 units high on a 1080 x 1920 screen), while the pile
// stays well below the HUD's top panel. The fit keeps the offset, so taller screens show more sea above.
constexpr float LensDrop = 3.0f;

// The name of the game view's object, which the camera matches its rectangle by.
constexpr const char* GameViewName = "GameScene";

}  // namespace

engine::GameObject& BuildGameCamera(engine::Scene& scene) {
    engine::GameObject& rig = scene.CreateGameObject("Main Camera");
    rig.AddComponent<engine::PathCreator>();
    rig.AddComponent<Qel::QelSplineTransmitter>();
    auto& follower = rig.AddComponent<Qel::QelBezierFollower>();

    engine::GameObject& lens = scene.CreateGameObject("Camera", &rig.GetTransform());
    lens.SetTag("MainCamera");
    lens.GetTransform().SetLocalPosition({0.0f, -LensDrop, -10.0f});
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(DesignHeight * 0.5f);
    camera.SetBackgroundColor({0.02f, 0.1f, 0.2f, 1.0f});

    engine::GameObject& size = scene.CreateGameObject("GameSceneSize", &rig.GetTransform());
    auto& rect = engine::RectTransform::Of(size);
    rect.SetSizeDelta({DesignWidth, DesignHeight});

    // The left and right edges of the game area ride with the camera.
    for (const auto type :
         {CamSizeLimitter::LimmiterType::GameLeft, CamSizeLimitter::LimmiterType::GameRight}) {
        const bool left = type == CamSizeLimitter::LimmiterType::GameLeft;
        engine::GameObject& edge =
            scene.CreateGameObject(left ? "Game Left" : "Game Right", &rig.GetTransform());
        edge.GetTransform().SetLocalPosition({(left ? -0.5f : 0.5f) * DesignWidth, 0.0f, 0.0f});
        edge.AddComponent<CamSizeLimitter>(type);
    }

    // The scene's template object, matched by name with the game view.
    engine::GameObject& sceneTemplate = engine::Runtime::Require().Templates().CreateGameObject(GameViewName);

    auto& kelvo = rig.AddComponent<CameraKelvo>();
    kelvo.SetCamera(&camera);
    kelvo.SetBezierFollower(&follower);
    kelvo.SetSceneSizeData({{&sceneTemplate, &rect, CameraKelvo::SceneTag::Game}});
    return rig;
}

}  // namespace content
