#pragma once

#include "core/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Sizes an element to a reference aspect (a manual size or its image's sprite) when started; where the canvas
// is wider than the element, stretches it to fill. Announces every sizing on OnResized.
class ResizeToMobileRatio final : public engine::Component {
public:
    enum class DataTypes { Manual = 0, Image = 1 };

    ResizeToMobileRatio() = default;
    // Sized to a manual reference.
    ResizeToMobileRatio(engine::Ref<engine::RectTransform> rectTransform, int referenceWidth,
                        int referenceHeight)
        : _rectTransform(std::move(rectTransform)),
          _dataType(DataTypes::Manual),
          _referenceWidth(referenceWidth),
          _referenceHeight(referenceHeight) {}
    // Sized to the sprite of an image.
    ResizeToMobileRatio(engine::Ref<engine::RectTransform> rectTransform, engine::Ref<engine::Image> image)
        : _rectTransform(std::move(rectTransform)), _dataType(DataTypes::Image), _image(std::move(image)) {}
    ResizeToMobileRatio(const ResizeToMobileRatio& other);

    void Start() override;

    // Raised after every sizing; the home screen hears it while enabled.
    Event<> OnResized;

    DataTypes DataType() const { return _dataType; }
    int ReferenceWidth() const { return _referenceWidthInUse; }
    void SetReferenceWidth(int value) { _referenceWidthInUse = value; }
    int ReferenceHeight() const { return _referenceHeightInUse; }
    void SetReferenceHeight(int value) { _referenceHeightInUse = value; }
    // The enclosing canvas's width over the element's, as the last sizing found it.
    float CoefficientCanvasWidth() const { return _coefficientCanvasWidth; }
    void SetCoefficientCanvasWidth(float value) { _coefficientCanvasWidth = value; }

private:
    void Resize(engine::RectTransform& element);

    engine::Ref<engine::RectTransform> _rectTransform;
    DataTypes _dataType = DataTypes::Manual;
    int _referenceWidth = 1080;
    int _referenceHeight = 1920;
    engine::Ref<engine::Image> _image;
    int _referenceWidthInUse = 0;
    int _referenceHeightInUse = 0;
    float _coefficientCanvasWidth = 0.0f;
};
