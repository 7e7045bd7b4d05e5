#pragma once

#include <functional>
#include <string>

#include "engine/runtime/RuntimeSystem.h"

// Decides the graphics tier once at start-up from the device's facts (processors, their frequency, memory and
// screen width), lowers the drawing resolution on dense screens and sets the High tier's frame rate. One
// shared instance per run.
class GraphicsLevelManager final : public engine::RuntimeSystem {
public:
    enum class GraphicsType { Low = 0, Mid = 1, High = 2, Auto = 3 };

    // The run's instance, made on first use.
    static GraphicsLevelManager& Instance();

    // Once, by the splash starter before the progress file is read: stores the screen size and runs the
    // setup.
    void OnInit();

    GraphicsType ForceGraphicsLevel() const { return _ForceGraphicsLevel; }
    // Forces a tier (Auto: the device check) and runs the setup again.
    void SetForceGraphicsLevel(GraphicsType level);

    // The tier in force once decided; Auto before.
    GraphicsType GraphicsLevel() const { return m_GraphicsLevel; }

    // Runs at the end of every setup.
    std::function<void()> OnGraphicsLevelChanged;

    // The tier the device's facts give: Low unless it has more than 2 processors, a screen at least 1024
    // pixels wide, at least 1024 MB of memory and more than 1200 MHz; then Mid below 2048 MB, else High.
    static GraphicsType TierFor(int processorCount, int processorFrequency, int systemMemorySize,
                                int screenWidth);
    static std::string ToString(GraphicsType type);

private:
    void Setup();
    GraphicsType GetGraphicsLevel();
    GraphicsType DeviceCheck();
    // Draws full screen at `share` of the size stored at initialisation, preferring 60 Hz.
    void ScaleResolution(float share) const;

    GraphicsType _ForceGraphicsLevel = GraphicsType::Auto;
    GraphicsType m_GraphicsLevel = GraphicsType::Auto;
    float ScreenWidh = 0.0f;
    float ScreenHeight = 0.0f;
};
