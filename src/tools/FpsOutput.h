#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UILabel;
}

// A frame-rate meter: after a 3 s warm-up it shows the highest and lowest rate at once and the average
// about every 1.25 s. A frame of no measurable time is skipped.
class FpsOutput : public engine::Component {
public:
    using Labels = std::vector<engine::Ref<engine::UILabel>>;

    static FpsOutput* Instance() { return _instance.Get(); }

    void Update() override;
    void LateUpdate() override;
    // Bound in the scene: the highest and lowest start over.
    void Resset();
    static void RefreshText(const Labels& labels, int value);

    int FpsMax() const { return _fpsMax; }
    int FpsMin() const { return _fpsMin; }
    int Fps() const { return _fps; }
    engine::UILabel* GraphicText() const { return _GraphicText.Get(); }

    // Editor-set.
    Labels _fpsMaxText;
    Labels _fpsText;
    Labels _fpsMinText;
    engine::Ref<engine::UILabel> _GraphicText;
    float timer = 3.0f;
    float fpsRefreshTimer = 1.25f;

private:
    static inline engine::Ref<FpsOutput> _instance;

    int _fpsMax = -1;
    int _fpsMin = 666;
    int _fps = 0;
    float fpsRefresh = 0.0f;
    int _fpsCollector = 0;
    int _count = 0;
};
