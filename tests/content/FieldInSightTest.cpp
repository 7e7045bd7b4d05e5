#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/startup/DirectLevelLaunch.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "field/dropdown/DropDownChecker.h"
#include "level/LevelBankResources.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "play/camera/CameraKelvo.h"
#include "support/HeadlessHarness.h"
#include "ui/canvases/CanvasManagerPanels.h"

namespace {

using contenttest::GameRun;

int ShippedLevelCount() {
    const auto folder = support::HeadlessHarness::SourceDataDir() / std::string(LevelBankResources::Folder);
    int count = 0;
    while (std::filesystem::exists(folder / ("Level " + std::to_string(count + 1) + ".json"))) ++count;
    return count;
}

// The colliders that taps reach on the field: those of playable objects on the field, and the checkers'.
std::vector<const engine::Collider2D*> FieldColliders() {
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    std::vector<const engine::Collider2D*> found;
    for (const engine::Collider2D* collider : engine::FindObjectsOfType<engine::Collider2D>()) {
        if (!collider->IsInWorld()) continue;
        const bool checker = collider->GetGameObject().GetComponentInParent<DropDownChecker>() != nullptr;
        const bool playable = registry.CheckIfColliderIsPlayableObject(*collider) &&
                              registry.CheckIfActiveOnScene(registry.GetDriverGameObject(*collider));
        if (checker || playable) found.push_back(collider);
    }
    return found;
}

// An element of the HUD or the power-up bar (the panels' canvas, shown all through play) that takes taps at
// the screen point; pop-ups come and go and are left out.
const engine::GameObject* PanelElementAt(engine::Vector2 point) {
    std::vector<engine::RaycastResult> hits;
    engine::CanvasSystem::Find()->RaycastAll(point, hits);
    for (const engine::RaycastResult& hit : hits) {
        const engine::GameObject* object = hit.GetGameObject();
        if (object != nullptr && object->GetComponentInParent<CanvasManagerPanels>() != nullptr)
            return object;
    }
    return nullptr;
}

// The first panel element over the collider's bounds on the screen, sampled every few pixels.
const engine::GameObject* PanelElementOver(const engine::Collider2D& collider, const engine::Camera& camera) {
    const engine::Rect bounds = collider.Bounds();
    const engine::Vector3 low = camera.WorldToScreenPoint({bounds.XMin(), bounds.YMin(), 0.0f});
    const engine::Vector3 high = camera.WorldToScreenPoint({bounds.XMax(), bounds.YMax(), 0.0f});
    constexpr float Step = 12.0f;
    for (float y = low.y;; y = std::min(y + Step, high.y)) {
        for (float x = low.x;; x = std::min(x + Step, high.x)) {
            if (const engine::GameObject* element = PanelElementAt({x, y})) return element;
            if (x >= high.x) break;
        }
        if (y >= high.y) break;
    }
    return nullptr;
}

class ShippedLevel : public testing::TestWithParam<int> {};

// Each shipped level, its pile settled after the start flight: at every stage the camera visits, no field
// object of that stage lies under the HUD's top panel or the power-up bar.
TEST_P(ShippedLevel, ItsFieldLiesClearOfThePanelsAtEveryStage) {
    const int levelNumber = GetParam();
    GameRun run;
    DirectLevelLaunch::Request(levelNumber);
    run.Start();
    run.RunSeconds(12.0);
    ASSERT_TRUE(GameRun::IsShown("Menu Power-Ups"));

    const engine::Camera& camera = *engine::Camera::Main();
    // The check must see the bar: the middle button takes taps where it stands.
    engine::GameObject& button = GameRun::Object("Button Rockets");
    const engine::Vector2 rockets = engine::RectTransformUtility::WorldToScreenPoint(
        engine::RectTransform::Of(button), button.GetTransform().Position());
    ASSERT_NE(PanelElementAt(rockets), nullptr);

    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    engine::Transform& rig = engine::FindObjectOfType<CameraKelvo>()->GetTransform();
    const engine::Vector3 playing = rig.Position();
    int onStart = 0;
    for (int stage = 0; stage < level.GetStageAmount(); ++stage) {
        const engine::Vector2 middle = level.GetStagePosition(stage);
        rig.SetPosition({middle.x, middle.y, 0.0f});
        const bool current = engine::Vector2{playing.x, playing.y} == middle;
        for (const engine::Collider2D* collider : FieldColliders()) {
            const engine::Vector3 at = collider->GetTransform().Position();
            if (level.NearestStage({at.x, at.y}) != stage) continue;
            if (current) ++onStart;
            const engine::GameObject* element = PanelElementOver(*collider, camera);
            EXPECT_EQ(element, nullptr)
                << "level " << levelNumber << " stage " << stage << ": " << collider->GetGameObject().Name()
                << " at (" << at.x << ", " << at.y << ") lies under " << (element ? element->Name() : "");
        }
    }
    rig.SetPosition(playing);
    EXPECT_GT(onStart, 20) << "level " << levelNumber << " has no pile where play starts";
}

INSTANTIATE_TEST_SUITE_P(All, ShippedLevel, testing::Range(1, ShippedLevelCount() + 1),
                         [](const testing::TestParamInfo<int>& param) {
                             return "Level" + std::to_string(param.param);
                         });

}  // namespace
