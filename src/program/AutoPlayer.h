#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

// Plays the level of the run as a simple, careful player: it looks at the screen and the field, and acts
// only through screen taps (ScreenTaps). It accepts the terms, closes the level goals, follows the tutorial's
// hand, taps the win layer away and gives up when out of moves; on the field it taps a booster when there is
// one, else the group that serves an open goal best, else the largest group, never where the interface
// covers the field. From the main view it opens the highest level through the map. Ties are broken by its
// own random source, so a seed gives the same game every time. It is done once the level has ended and the
// win or retry pop-up has been shown for a moment.
class AutoPlayer final : public engine::RuntimeSystem {
public:
    AutoPlayer(engine::Runtime& runtime, std::uint32_t seed);

    void OnEndOfFrame() override;

    bool Done() const;
    int TapsMade() const { return _taps; }

    // A tap the player means to make: what it is for (the object's name) and where.
    struct PlannedTap {
        std::string target;
        engine::Vector2 pixel{};
        engine::GameObject* fieldObject = nullptr;  // set for taps on field objects
        bool onField = false;                       // a tap on the field (the tutorial's included)
    };
    // What the player would tap now, without tapping; none while it would wait.
    std::optional<PlannedTap> NextTap();

    // A target on the field and the pixel a tap reaches it at.
    struct FieldTap {
        engine::GameObject* object = nullptr;
        engine::Vector2 pixel{};
    };
    // What the player would tap on the field now: a booster, else the best group's ball; none when no tap
    // would do anything or the field is not on screen.
    std::optional<FieldTap> ChooseFieldTap();

private:
    std::optional<PlannedTap> PlanForLayouts(const std::vector<std::string>& open);
    std::optional<PlannedTap> PlanForTutorial(const std::vector<std::string>& open);
    std::optional<PlannedTap> PlanForField();
    // Whether the run's level has been built (remembered once it has).
    bool LevelStarted();
    // Whether a tap at the pixel lands on the object (the last collider there belongs to it).
    static bool TapReaches(engine::Vector2 pixel, const engine::GameObject& object);
    std::optional<engine::Vector2> ReachingPixel(const engine::GameObject& object) const;
    bool Refused(const engine::GameObject& object) const;

    engine::Runtime& _runtime;
    std::mt19937 _random;
    double _nextDecision = 0.0;
    std::vector<std::string> _lastOpen;
    std::optional<double> _levelEndedAt;
    bool _levelStarted = false;
    int _taps = 0;
    // The last field tap, to tell whether it was taken (the moves changed).
    std::uint64_t _lastFieldTarget = 0;
    int _movesAtLastFieldTap = -1;
    // Objects whose tap changed nothing, until when they are left alone.
    std::map<std::uint64_t, double> _refused;
};
