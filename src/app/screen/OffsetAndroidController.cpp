/*
 * Replaces a rectangle's anchors with those SafeAreaData holds, on Android only. Awake and the
 * anchors-defined event both lead to Initialization, which reads the current anchors, lets Fitted
 * choose the new ones and writes them back.
 */
#include "app/screen/OffsetAndroidController.h"

#include "app/screen/DevicePlatform.h"
#include "app/screen/SafeAreaData.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/scene/GameObject.h"

void OffsetAndroidController::Awake() {
    EventsHolderCommon::OnDefinedAnchors.Subscribe(this, &OffsetAndroidController::Initialization);
    // The event may have been raised before this object existed, so the fit is also run directly.
    Initialization();
}

void OffsetAndroidController::Initialization() {
    if (!DevicePlatform::IsAndroid()) return;
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    _rectTransform = rect;
    const SafeAreaData& area = SafeAreaData::Require();
    const Anchors fitted = Fitted(_offsetTypes, {rect->AnchorMin(), rect->AnchorMax()}, area.AnchorLeft(),
                                  area.AnchorBottom(), area.AnchorRight(), area.AnchorTop());
    rect->SetAnchors(fitted.min, fitted.max);
}

OffsetAndroidController::Anchors OffsetAndroidController::Fitted(OffsetTypes offsetTypes, Anchors current,
                                                                 float left, float bottom, float right,
                                                                 float top) {
    // With Top, current anchors (0, 0) to (1, 1) and an area of 0, 0.05, 1, 0.95 give (0, 0) to
    // (1, 0.95): the bottom keeps its own anchor.
    const bool fitTop = offsetTypes == OffsetTypes::Top || offsetTypes == OffsetTypes::TopAndBottom;
    const bool fitBottom = offsetTypes == OffsetTypes::Bottom || offsetTypes == OffsetTypes::TopAndBottom;
    return {{left, fitBottom ? bottom : current.min.y}, {right, fitTop ? top : current.max.y}};
}
