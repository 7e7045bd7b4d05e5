/*
 * Lowers the rectangle's top edge once, at creation, if the platform is iPhone and the model name
 * is in a fixed list; otherwise the rectangle stays untouched.
 */
#include "app/screen/OffsetIPhoneController.h"

#include <algorithm>
#include <array>

#include "app/screen/DevicePlatform.h"
#include "engine/runtime/Device.h"
#include "engine/scene/GameObject.h"

namespace {

// Compared as whole strings, so a model absent from this list gets no offset.
constexpr std::array<std::string_view, 13> NotchModels = {
    "iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8", "iPhone12,1",
    "iPhone12,3", "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4"};

constexpr float TopOffset = 80.0f;

}  // namespace

bool OffsetIPhoneController::NeedsTopOffset(std::string_view deviceModel) {
    return std::find(NotchModels.begin(), NotchModels.end(), deviceModel) != NotchModels.end();
}

void OffsetIPhoneController::Awake() {
    if (!DevicePlatform::IsIPhone() || !NeedsTopOffset(engine::Device::DeviceModel())) return;
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    _rectTransform = rect;
    // Offsets are measured upwards from the anchor, hence the minus; the zero puts the right edge
    // on its anchor.
    rect->SetOffsetMax({0.0f, -TopOffset});
}
