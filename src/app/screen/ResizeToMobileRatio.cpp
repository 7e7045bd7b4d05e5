/*
 * Computes an element's width from its height and a reference aspect, then compares the result
 * with the root canvas. Start picks the reference, checks it and calls Resize, which leaves the
 * width ratio in _coefficientCanvasWidth; OnResized is raised last, so listeners can read the
 * finished values.
 */
#include "app/screen/ResizeToMobileRatio.h"

#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

// A copy gets no subscribers: they belong to the original.
ResizeToMobileRatio::ResizeToMobileRatio(const ResizeToMobileRatio& other)
    : engine::Component(other),
      _rectTransform(other._rectTransform),
      _dataType(other._dataType),
      _referenceWidth(other._referenceWidth),
      _referenceHeight(other._referenceHeight),
      _image(other._image),
      _referenceWidthInUse(other._referenceWidthInUse),
      _referenceHeightInUse(other._referenceHeightInUse),
      _coefficientCanvasWidth(other._coefficientCanvasWidth) {}

// Each failed check logs the object's name and returns before the event, so listeners hear only of
// a sizing that was carried out.
void ResizeToMobileRatio::Start() {
    engine::RectTransform* element = _rectTransform.Get();
    if (element == nullptr) {
        engine::Debug::LogError("ResizeToMobileRatio on \"" + GetGameObject().Name() +
                                "\" has no element to size");
        return;
    }
    if (_dataType == DataTypes::Image) {
        const engine::Image* image = _image.Get();
        // A missing image and an image without a sprite end in the same error.
        const engine::Sprite* sprite = image != nullptr ? image->GetSprite().get() : nullptr;
        if (sprite == nullptr) {
            engine::Debug::LogError("ResizeToMobileRatio on \"" + GetGameObject().Name() +
                                    "\" has no sprite to take the reference size from");
            return;
        }
        _referenceWidthInUse = static_cast<int>(sprite->TextureRect().width);
        _referenceHeightInUse = static_cast<int>(sprite->TextureRect().height);
    } else {
        _referenceWidthInUse = _referenceWidth;
        _referenceHeightInUse = _referenceHeight;
    }
    // The height is the divisor in Resize, so zero must not get through.
    if (_referenceHeightInUse <= 0) {
        engine::Debug::LogError("ResizeToMobileRatio on \"" + GetGameObject().Name() +
                                "\" has a reference height of " + std::to_string(_referenceHeightInUse));
        return;
    }
    Resize(*element);
    OnResized.Raise();
}

void ResizeToMobileRatio::Resize(engine::RectTransform& element) {
    // Whole-number percent: 1080 by 1920 gives 56, not 56.25.
    const int percent = _referenceWidthInUse * 100 / _referenceHeightInUse;
    const engine::Vector2 size = element.Size();
    // The delta is added to the width between the anchors. An element of 1080 by 1920 whose sides
    // lie on its anchors gets, at 56 percent, 1075.2 - 1080 = -4.8.
    element.SetSizeDelta({size.y * static_cast<float>(percent) / 100.0f - size.x, 0.0f});

    const engine::Canvas* canvas = element.GetComponentInParent<engine::Canvas>(true);
    const engine::RectTransform* canvasRect =
        canvas != nullptr ? canvas->RootCanvas().GetComponent<engine::RectTransform>() : nullptr;
    // Read again because the line above changed the width.
    const float width = element.Size().x;
    // A reference width of 0 gives 0 percent and so no width to divide by. The coefficient then
    // keeps its former value, and Start still raises the event.
    if (canvasRect == nullptr || width <= 0.0f) return;
    _coefficientCanvasWidth = canvasRect->Size().x / width;
    if (_coefficientCanvasWidth > 1.0f) {
        const float height = element.Size().y;
        // A height of 1000 and a coefficient of 1.2 give 200, applied below the bottom anchor and
        // above the top one; the zero x offsets bring the sides back to their anchors.
        const float extra = height * _coefficientCanvasWidth - height;
        element.SetOffsetMin({0.0f, -extra});
        element.SetOffsetMax({0.0f, extra});
    }
}
