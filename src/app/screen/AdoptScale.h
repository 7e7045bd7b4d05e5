#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"

// Scales images to the screen's aspect from a reference image's size, once, when started; optionally adds the
// application's version to a label.
class AdoptScale final : public engine::Component {
public:
    enum class AdoptBy { ImageNormalSize = 0 };
    enum class AdoptingMethodType { FillScreenWithImage = 0, RescaleByScreenW = 1 };

    struct Settings {
        AdoptingMethodType adoptingMethodType = AdoptingMethodType::FillScreenWithImage;
        engine::Ref<engine::UILabel> appVersionText;  // may be empty
        std::vector<engine::Ref<engine::GameObject>> objectsToAdoptArray;
        engine::Ref<engine::Image> sprite;
        engine::Ref<engine::Canvas> canvas;  // empty: the canvas of the object named "Canvas"
        float scaleDistortionValue = 1.0f;
    };

    AdoptScale() = default;
    explicit AdoptScale(Settings settings) : _settings(std::move(settings)) {}

    void Start() override;
    // The scaling step again, with the canvas found before.
    void Adopt();

private:
    bool _readyToUse = false;
    AdoptBy _adoptBy = AdoptBy::ImageNormalSize;
    Settings _settings;
};
