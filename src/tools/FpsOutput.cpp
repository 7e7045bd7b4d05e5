/*
 * Update turns each frame's unscaled time into a rate, tracks the extremes and adds to a sum;
 * LateUpdate shows the average and empties the sum. Both wait for the same warm-up timer.
 */
#include "tools/FpsOutput.h"

#include <string>

#include "engine/runtime/Time.h"
#include "engine/ui/UILabel.h"

void FpsOutput::Update() {
    const float frameTime = engine::Time::UnscaledDeltaTime();
    if (timer > 0.0f) {
        timer -= frameTime;
        return;
    }
    if (frameTime <= 0.0f) return;
    // Truncated to a whole number: a frame of 0.016 s gives 62.
    const int rate = static_cast<int>(1.0f / frameTime);
    _fpsCollector += rate;
    ++_count;
    _fps = rate;
    if (rate > _fpsMax) {
        _fpsMax = rate;
        RefreshText(_fpsMaxText, _fpsMax);
    }
    if (rate < _fpsMin) {
        _fpsMin = rate;
        RefreshText(_fpsMinText, _fpsMin);
    }
}

void FpsOutput::LateUpdate() {
    if (timer > 0.0f) return;
    if (fpsRefresh < 0.0f) {
        fpsRefresh = fpsRefreshTimer;
        // The count is 0 when no frame in the interval had measurable time; the test avoids
        // dividing by it.
        if (_count > 0) RefreshText(_fpsText, _fpsCollector / _count);
        _fpsCollector = 0;
        _count = 0;
    } else {
        fpsRefresh -= engine::Time::UnscaledDeltaTime();
    }
}

void FpsOutput::Resset() {
    // Lies below any measured rate, so the next one becomes the highest.
    _fpsMax = -1;
    _fpsMin = 666;
}

void FpsOutput::RefreshText(const Labels& labels, int value) {
    for (const auto& label : labels) {
        if (engine::UILabel* alive = label.Get()) alive->SetText(" " + std::to_string(value));
    }
}
