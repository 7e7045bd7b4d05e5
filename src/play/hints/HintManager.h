#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/holders/BallAnimationDataHolder.h"
#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PlayableObjectsHolder;

// Shows the player which balls can be popped. Every 0.65 s it groups the settled, idle plain balls of the
// field into same-colour clusters, as a tap would collect them: balls of small clusters idle, balls of
// clusters big enough for a booster play the passive hint, and at most once every 5 s one big cluster, drawn
// at random, plays the active hint. It only drives the balls' animations.
class HintManager : public Singleton<HintManager> {
public:
    // The balls of one cluster, in the order found.
    struct BallGroup {
        std::vector<engine::Ref<engine::GameObject>> BallObjectjList;
    };

    HintManager() = default;
    explicit HintManager(std::shared_ptr<const BallAnimationDataHolder> ballAnimDataHolder)
        : _ballAnimDataHolder(std::move(ballAnimDataHolder)) {}
    HintManager(const HintManager&) = default;

    // The maturity age: the appearance clip's length and a hundredth more.
    void Awake() override;
    // Starts the set-up, which waits for the first plain ball; hears level-built to start afresh.
    void OnEnable() override;
    void OnDisable() override;

    using engine::Component::StopCoroutine;
    // Stops every routine of the hint manager, which ends its hint loop.
    void StopCoroutine() { StopAllCoroutines(); }

    // A new level: the loop of the last one may have ended with its result, so set up again.
    void RestartForLevel();

    bool ReadyToUse() const { return _readyToUse; }
    // The clusters of the last pass.
    const std::vector<BallGroup>& BallGroups() const { return _ballGroups; }
    int NumberOfBigGroups() const { return _numberOfBigGroups; }
    float MaturityAge() const { return _maturityAge; }
    // The time of day, in whole seconds, when the last active hint was chosen; 0 before the first.
    double HintActivatedLastTime() const { return _hintActivatedLastTime; }
    // Passes made since the component was created.
    int Passes() const { return _passes; }

    // Two clusters are the same when they are as large and the first's balls are all in the second.
    static bool CheckIfGroupsAreTheSame(const BallGroup& first, const BallGroup& second);
    // The text up to and including its first ")", or the whole text.
    static std::string CleareName(const std::string& name);

    // Seconds since local midnight, by the game clock.
    static double LocalTimeOfDaySeconds();

    // Editor-set; the registry is the objects storage's when not set.
    void SetPlayableObjectHolder(std::shared_ptr<PlayableObjectsHolder> holder) {
        _playableObjectHolder = std::move(holder);
    }

private:
    engine::Routine LaunchProcess();
    engine::Routine LaunchHintCourutine(float delay);
    bool Define();
    void CheckRamainBalls();
    void CheckGroupAnimations();
    PlayableObjectsHolder* Registry() const;

    std::shared_ptr<PlayableObjectsHolder> _playableObjectHolder;
    std::shared_ptr<const BallAnimationDataHolder> _ballAnimDataHolder;

    bool _readyToUse = false;
    bool _flagStop = false;
    std::vector<engine::Ref<engine::GameObject>> _verifiedBalls;
    std::vector<BallGroup> _ballGroups;
    float _hintDelaySeconds = 0.65f;
    int _numberOfBigGroups = 0;
    double _hintActivatedLastTime = 0.0;
    static constexpr double _hintActiveTime = 5.0;
    float _radius = 0.0f;
    float _maturityAge = 0.0f;
    int _passes = 0;
};
