/*
 * Settles on a graphics tier and applies it to the engine. OnInit records the screen size and
 * enters Setup; forcing a tier enters Setup again, so both paths share one sequence: get the tier,
 * lower the resolution if the screen is dense, log, then notify. The tier comes from the forced
 * value when there is one, otherwise from DeviceCheck, which keeps its answer in m_GraphicsLevel.
 */
#include "app/screen/GraphicsLevelManager.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/QualitySettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"

namespace {

std::string ResolutionText() {
    const engine::Resolution resolution = engine::Screen::CurrentResolution();
    return std::to_string(resolution.width) + " x " + std::to_string(resolution.height) + " @ " +
           std::to_string(resolution.refreshRate) + "Hz";
}

// The quality level and the resolution, as the tier's line ends.
std::string QualityAndResolution() {
    return std::to_string(engine::QualitySettings::QualityLevel()) + " " + ResolutionText();
}

}  // namespace

GraphicsLevelManager& GraphicsLevelManager::Instance() {
    return engine::Runtime::Require().GetOrAddSystem<GraphicsLevelManager>();
}

void GraphicsLevelManager::OnInit() {
    engine::Debug::Log("OnInit - Graphics Level Manager");
    // The size must be stored before Setup, which scales from it: while both fields are still
    // zero, a dense screen would be asked for 0 by 0.
    ScreenWidh = static_cast<float>(engine::Screen::Width());
    ScreenHeight = static_cast<float>(engine::Screen::Height());
    Setup();
}

void GraphicsLevelManager::SetForceGraphicsLevel(GraphicsType level) {
    _ForceGraphicsLevel = level;
    Setup();
}

void GraphicsLevelManager::ScaleResolution(float share) const {
    // Scales from the stored size, not the current one, so repeated setups don't shrink the
    // picture further. A stored 1080 by 2400 at 0.75 gives 810 by 1800 each time; fractions are
    // cut off.
    engine::Screen::SetResolution(static_cast<int>(ScreenWidh * share),
                                  static_cast<int>(ScreenHeight * share), true, 60);
}

void GraphicsLevelManager::Setup() {
    const GraphicsType tier = GetGraphicsLevel();
    const float dpi = engine::Screen::Dpi();
    switch (tier) {
        case GraphicsType::High:
            if (dpi > 250.0f) ScaleResolution(0.85f);
            engine::Application::SetTargetFrameRate(60);
            if (engine::QualitySettings::QualityLevel() != 1) {
                engine::Debug::Log("Enabled high graphics level " + QualityAndResolution());
            }
            break;
        case GraphicsType::Mid:
            if (dpi > 250.0f) ScaleResolution(0.75f);
            engine::Debug::Log("Enabled mid graphics level " + QualityAndResolution());
            break;
        case GraphicsType::Low:
            if (dpi > 150.0f) ScaleResolution(0.75f);
            engine::Debug::Log("Enabled low graphics level " + QualityAndResolution());
            break;
        // GetGraphicsLevel never returns Auto; the case keeps the switch complete.
        case GraphicsType::Auto:
            break;
    }
    engine::Debug::Log("QUALITY CHANGED " + ToString(tier));
    // Comes last so that the listener finds the tier already decided. Calling an empty
    // std::function throws, hence the test.
    if (OnGraphicsLevelChanged) OnGraphicsLevelChanged();
}

GraphicsLevelManager::GraphicsType GraphicsLevelManager::GetGraphicsLevel() {
    if (_ForceGraphicsLevel == GraphicsType::Auto) return DeviceCheck();
    // The enum's value serves as the engine's quality index, so renumbering GraphicsType changes
    // which quality level is selected.
    engine::QualitySettings::SetQualityLevel(static_cast<int>(_ForceGraphicsLevel));
    m_GraphicsLevel = _ForceGraphicsLevel;
    return m_GraphicsLevel;
}

GraphicsLevelManager::GraphicsType GraphicsLevelManager::DeviceCheck() {
    // Auto here means undecided. TierFor never returns Auto, so the device is measured at most
    // once.
    if (m_GraphicsLevel != GraphicsType::Auto) return m_GraphicsLevel;
    m_GraphicsLevel = TierFor(engine::Device::ProcessorCount(), engine::Device::ProcessorFrequency(),
                              engine::Device::SystemMemorySize(), engine::Screen::Width());
    return m_GraphicsLevel;
}

GraphicsLevelManager::GraphicsType GraphicsLevelManager::TierFor(int processorCount, int processorFrequency,
                                                                 int systemMemorySize, int screenWidth) {
    // All four must hold. With 4 processors, 1500 MHz and a width of 1080, 1536 MB gives Mid and
    // 2048 MB gives High; with 2 processors it is Low whatever the memory.
    const bool capable =
        processorCount > 2 && screenWidth >= 1024 && systemMemorySize >= 1024 && processorFrequency > 1200;
    if (!capable) return GraphicsType::Low;
    return systemMemorySize < 2048 ? GraphicsType::Mid : GraphicsType::High;
}

std::string GraphicsLevelManager::ToString(GraphicsType type) {
    switch (type) {
        case GraphicsType::Low:
            return "Low";
        case GraphicsType::Mid:
            return "Mid";
        case GraphicsType::High:
            return "High";
        case GraphicsType::Auto:
            break;
    }
    return "Auto";
}
