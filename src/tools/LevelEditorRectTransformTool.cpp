/*
 * Collects the components of each rectangle handle and logs where the handles lie. OnEnable and
 * OnValidate both refresh the handle list through FillComponentData, which reads each handle's
 * driver object. GetImgetPointerIsOver works on a list passed in and looks the rectangles up
 * afresh, so it does not depend on that refresh. The Text helpers format vectors for its messages.
 */
#include "tools/LevelEditorRectTransformTool.h"

#include <sstream>
#include <string>

#include "core/log/Log.h"
#include "engine/input/Input.h"

namespace {

std::string Text(engine::Vector2 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ")";
    return out.str();
}

std::string Text(engine::Vector3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

}  // namespace

void LevelEditorRectTransformTool::OnEnable() {
    FillComponentData(_imageRectCtrlArray);
    Log::LogOut("\t Staring subscription: ", Log::ColorNeutral());
}

void LevelEditorRectTransformTool::OnValidate() {
    Log::LogOut("\t On Validate ", Log::ColorOk());
    // Only an empty reference is filled, so a rectangle chosen in the editor is kept.
    if (!_mainRectTransform) _mainRectTransform = GetComponent<engine::RectTransform>();
    FillComponentData(_imageRectCtrlArray);
}

void LevelEditorRectTransformTool::FillComponentData(std::vector<RectTransformImageCtrl>& handles) const {
    for (RectTransformImageCtrl& handle : handles) {
        engine::GameObject* driver = handle._driverGameObject.Get();
        // A handle without a live driver is skipped and keeps the Image and ILeClickTransmitter it
        // had.
        if (driver == nullptr) continue;
        handle.Image = driver->GetComponent<engine::Image>();
        handle.ILeClickTransmitter = driver->GetComponent<LevelEditorClickTransmitter>();
    }
}

void LevelEditorRectTransformTool::PointerEnter() { Log::LogOut("\t TestDrag Action pointerUp ", Log::ColorOk()); }
void LevelEditorRectTransformTool::PointerExit() {
    Log::LogOut("\t Test2PointerDown Action pointerUp ", Log::ColorOk());
}
void LevelEditorRectTransformTool::Test3PointerUp() {
    Log::LogOut("\t Test3PointerUp Action pointerUp ", Log::ColorOk());
}

void LevelEditorRectTransformTool::GetImgetPointerIsOver(const std::vector<RectTransformImageCtrl>& handles) {
    // Fetched at each call, so a change of main camera is picked up; the reference is static and
    // shared by all tools.
    _camera = engine::Camera::Main();
    Log::LogOut("\t pointer: " + Text(engine::Input::MousePosition()));
    for (std::size_t i = 0; i < handles.size(); ++i) {
        engine::GameObject* driver = handles[i]._driverGameObject.Get();
        auto* rect = driver != nullptr ? driver->GetComponent<engine::RectTransform>() : nullptr;
        // Built before the rectangle is tested, so a handle without one still logs its index.
        std::string message = "\t [ " + std::to_string(i) + " ] ";
        if (rect != nullptr) {
            const engine::Vector3 position = rect->GetTransform().Position();
            engine::Camera* camera = _camera.Get();
            // Without a main camera both results fall back to the world position, so the "pos
            // transformed" values then equal the rectangle's own position.
            const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(position) : position;
            const engine::Vector3 viewport = camera != nullptr ? camera->WorldToViewportPoint(position) : position;
            const engine::Vector2 size = rect->Size();
            // The zero z leaves the depth alone: a screen point (100, 50, 5) with size (20, 10)
            // logs the limits (80, 40, 5) and (120, 60, 5).
            const engine::Vector3 size3{size.x, size.y, 0.0f};
            message += " \n pos: \t " + Text(driver->GetTransform().Position()) + " \n pos: \t " + Text(position) +
                       " \n Anchored pos: \t " + Text(rect->AnchoredPosition()) + "\n \n pos transformed: " +
                       Text(screen) + " \n topLeftLim: " + Text(screen - size3) + " \n botRightLim: " +
                       Text(screen + size3) + "\n \n pos transformed: " + Text(viewport) + " \n pivot: \t " +
                       Text(rect->Pivot()) + " \n right: \t " + Text(rect->GetTransform().TransformDirection({1.0f, 0.0f})) +
                       " \n offsetMin: \t " + Text(rect->OffsetMin()) + " \n offsetMax: \t " + Text(rect->OffsetMax()) +
                       " \n sizeDelta: \t " + Text(rect->SizeDelta()) + " \n anchoredPosition: \t " +
                       Text(rect->AnchoredPosition()) + " \n anchorMin: \t " + Text(rect->AnchorMin()) +
                       " \n anchorMax: \t " + Text(rect->AnchorMax());
        }
        Log::LogOut(message);
    }
}
