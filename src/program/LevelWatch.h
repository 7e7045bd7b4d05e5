#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {
class Runtime;
}

// Watches the level of the run for the report: how it ended, and the longest stretch while it was played in
// which taps were refused with nothing on screen to explain it (no pop-up or other layout open, no fade, no
// camera flight, no booster exploding). A stretch still running at the end of the run counts too.
class LevelWatch final : public engine::RuntimeSystem {
public:
    enum class Result { Playing, Won, Lost };

    explicit LevelWatch(engine::Runtime& runtime);
    ~LevelWatch() override;
    LevelWatch(const LevelWatch&) = delete;
    LevelWatch& operator=(const LevelWatch&) = delete;

    // The run's watch, added when missing.
    static LevelWatch& Require(engine::Runtime& runtime);

    void OnEndOfFrame() override;

    Result LevelResult() const { return _result; }
    static const char* ResultName(Result result);
    // Whether a level has been built and not finished yet.
    bool InLevel() const { return _inLevel; }
    double LockedSeconds() const { return _longestLocked; }

    // The names of the screen layouts open now (pop-ups, the tutorial, the win layer, ...), in scene order.
    static std::vector<std::string> OpenLayouts();
    // Whether something on screen holds taps back for a reason a player can see.
    bool TapsHeldOpenly() const;
    // Whether the camera rig moved in the last moments.
    bool CameraFlying() const;
    // Whether the field refuses a fresh tap now (taps off, or the tutorial's own taps only).
    static bool TapsRefused();

private:
    engine::Runtime& _runtime;
    std::vector<std::function<void()>> _unsubscribe;
    Result _result = Result::Playing;
    bool _inLevel = false;
    double _lastTime = 0.0;
    double _locked = 0.0;
    double _longestLocked = 0.0;
    std::optional<engine::Vector3> _cameraPosition;
    double _cameraMovedAt = -1.0;
};
