/*
 * Keeps a band hidden until the anchors-defined event arrives, then shows it if SafeAreaData's top
 * anchor lies below 1.
 */
#include "app/screen/SafeAreaController.h"

#include "app/screen/DevicePlatform.h"
#include "app/screen/SafeAreaData.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/scene/GameObject.h"

void SafeAreaController::Awake() {
    EventsHolderCommon::OnDefinedAnchors.Subscribe(this, &SafeAreaController::DefinedAnchors);
    if (engine::RectTransform* band = _blackAreaTop.Get()) band->GetGameObject().SetActive(false);
}

void SafeAreaController::DefinedAnchors() {
    if (!DevicePlatform::IsAndroid()) return;
    const float anchorTop = SafeAreaData::Require().AnchorTop();
    // At exactly 1 there is no strip to cover, so the band stays hidden.
    if (!(anchorTop < 1.0f)) return;
    engine::RectTransform* band = _blackAreaTop.Get();
    if (band == nullptr) return;
    band->GetGameObject().SetActive(true);
    // Only the lower edge's anchor moves: 0.95 makes the band start at 95 percent of its parent's
    // height.
    band->SetAnchorMin({band->AnchorMin().x, anchorTop});
}
