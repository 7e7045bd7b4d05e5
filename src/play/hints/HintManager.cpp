/*
 * Runs a repeating pass that sorts the field's settled plain balls into clusters and picks an
 * animation for each ball. Enabling the component or building a level starts a set-up routine,
 * which retries until the registry holds an active plain ball and then hands over to the pass
 * loop. Each pass first rebuilds the clusters and the count of big ones, then animates from them,
 * so the two steps must stay in that order. The loop ends after a win or a loss, and the next
 * level-built event starts it again.
 */
#include "play/hints/HintManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <typeindex>

#include "app/clock/TimeTools.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/anim/AnimationClip.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"
#include "field/BallGroupSearch.h"
#include "field/INormalColoredBallObject.h"
#include "field/NormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

namespace {

using AnimationType = BallAnimationDataHolder::AnimationType;

constexpr double SecondsPerDay = 86400.0;

// One active plain ball of a pass, in the registry's order.
struct PassBall {
    engine::GameObject* object;
    NormalColoredBallObject* ball;
    bool mature;
    bool inUse;
};

// The smallest cluster size that counts as big, taken from the first entry of the settings, or 4
// when the list is empty. Grouping and animating both ask here: with different thresholds the
// drawn index would no longer match the numbering of big clusters.
int FirstBoosterThreshold() {
    const std::vector<int>& thresholds = AccessorGameSessionSettings::BallAmountToSpawnBooster();
    return thresholds.empty() ? 4 : thresholds.front();
}

}  // namespace

void HintManager::Awake() {
    // Stays 0 without a holder or an appearance clip; a ball then counts as mature as soon as any
    // time has passed since its spawn.
    _maturityAge = 0.0f;
    if (!_ballAnimDataHolder) return;
    const auto& clips = _ballAnimDataHolder->AnimationClips();
    const auto& types = _ballAnimDataHolder->AnimationTyps();
    for (std::size_t i = 0; i < clips.size() && i < types.size(); ++i) {
        if (types[i] == AnimationType::Appearance && clips[i]) {
            // A clip of 0.5 s gives 0.505 s, so a ball joins a cluster only after its appearance
            // has had time to play out.
            _maturityAge = clips[i]->Length() * 101.0f / 100.0f;
            break;
        }
    }
}

void HintManager::OnEnable() {
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &HintManager::RestartForLevel);
    _readyToUse = false;
    _flagStop = false;
    StartCoroutine(LaunchProcess());
}

void HintManager::OnDisable() {
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &HintManager::RestartForLevel);
    StopAllCoroutines();
}

void HintManager::RestartForLevel() {
    // Stopping first keeps a single loop alive: a loop still running from the last level would
    // otherwise make passes alongside the new one.
    StopAllCoroutines();
    _readyToUse = false;
    _flagStop = false;
    StartCoroutine(LaunchProcess());
}

// The storage is asked anew on each call and its holder is not kept here, so a storage that
// appears after this component is still found. Callers must handle null.
PlayableObjectsHolder* HintManager::Registry() const {
    if (_playableObjectHolder) return _playableObjectHolder.get();
    ObjectsStorage* storage = ObjectsStorage::Instance();
    return storage != nullptr ? storage->PlayableObjectsHolder().get() : nullptr;
}

engine::Routine HintManager::LaunchProcess() {
    co_await engine::WaitForSeconds(_hintDelaySeconds);
    if (_readyToUse) co_return;
    _readyToUse = Define();
    if (_readyToUse) {
        StartCoroutine(LaunchHintCourutine(_hintDelaySeconds));
    } else {
        // Nothing to group yet: the routine starts itself again and so tries once per delay until
        // Define succeeds.
        StartCoroutine(LaunchProcess());
    }
}

bool HintManager::Define() {
    const PlayableObjectsHolder* registry = Registry();
    if (registry == nullptr) return false;
    if (registry->GetObjectsAmountOfTypeByActiveState(typeid(INormalColoredBallObject), true) == 0)
        return false;
    // Read once per set-up, so a changed interaction distance reaches the clusters only after the
    // next restart.
    _radius = NormalColoredBallObject::DistanceToInteract();
    return true;
}

// One pass, then the wait, then a fresh routine for the next pass. The game state is read after
// the wait, so a result reached in the meantime prevents the next pass, while the animations of
// the last one stay as they were set.
engine::Routine HintManager::LaunchHintCourutine(float delay) {
    _verifiedBalls.clear();
    _ballGroups.clear();
    CheckRamainBalls();
    CheckGroupAnimations();
    ++_passes;
    co_await engine::WaitForSeconds(delay);
    const GameProcessState state = AccessorGameSessionSettings::GameProcessState();
    if (state == GameProcessState::GameSummaryWin || state == GameProcessState::GameLost) _flagStop = true;
    if (!_flagStop) StartCoroutine(LaunchHintCourutine(delay));
}

// Builds the clusters in registry order: each mature ball not yet placed starts one, and the
// search adds the free balls that belong to it. A ball without neighbours forms a cluster of one,
// so it still gets its idle animation.
void HintManager::CheckRamainBalls() {
    _numberOfBigGroups = 0;
    const PlayableObjectsHolder* registry = Registry();
    if (registry == nullptr) return;
    const std::type_index type = typeid(INormalColoredBallObject);
    const int count = registry->GetObjectsAmountOfTypeByActiveState(type, true);
    const double now = TimeTools::CurrentSecondsD();

    // Every neighbour test of the pass is answered by the group search over these candidates: a candidate
    // is free while it is mature, not in use and in no cluster yet, which grows each cluster exactly as the
    // neighbour-by-neighbour walk would.
    std::vector<PassBall> balls;
    // Kept index for index with `balls`, because the search answers with positions in this list.
    // Immature balls are therefore entered too, marked as not free, rather than left out.
    std::vector<BallGroupSearch::Candidate> candidates;
    balls.reserve(static_cast<std::size_t>(count));
    candidates.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        PoolManagerDataContainer& entry =
            registry->GetPoolManagerDataContainerOfTypeByPositionIdActiveState(type, i, true);
        engine::GameObject* object = entry.GameObject();
        if (object == nullptr) continue;
        auto* ball = object->GetComponent<NormalColoredBallObject>();
        if (ball == nullptr) continue;
        const bool mature = now - ball->GetSpawnTime() > _maturityAge;
        const bool inUse = ball->IsInUse();
        const engine::Vector3 position = object->GetTransform().Position();
        balls.push_back({object, ball, mature, inUse});
        // A mature ball in use is not free, so no other ball's cluster takes it in, yet it can
        // still start a cluster of its own in the loop below.
        candidates.push_back({{position.x, position.y}, entry.ObjectId(), mature && !inUse});
    }

    const int threshold = FirstBoosterThreshold();
    BallGroupSearch search;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i].mature) continue;
        const bool verified = std::any_of(_verifiedBalls.begin(), _verifiedBalls.end(),
                                          [&](const auto& ref) { return ref.Get() == balls[i].object; });
        if (verified) continue;
        BallGroup group;
        group.BallObjectjList.emplace_back(balls[i].object);
        _verifiedBalls.emplace_back(balls[i].object);
        // Cleared before the search, so that the starting ball is not found as its own neighbour
        // and listed twice.
        candidates[i].free = false;
        for (int member : search.Find(candidates, candidates[i].position, candidates[i].kind, _radius)) {
            const auto index = static_cast<std::size_t>(member);
            candidates[index].free = false;
            group.BallObjectjList.emplace_back(balls[index].object);
            _verifiedBalls.emplace_back(balls[index].object);
        }
        // The starting ball counts too: with a threshold of 4, three found neighbours make a big
        // cluster.
        if (static_cast<int>(group.BallObjectjList.size()) >= threshold) ++_numberOfBigGroups;
        _ballGroups.push_back(std::move(group));
    }
}

void HintManager::CheckGroupAnimations() {
    if (_ballGroups.empty()) return;
    const double timeOfDay = LocalTimeOfDaySeconds();
    // No big cluster has the index -1, so without a draw none gets the active hint in this pass.
    int chosen = -1;
    // The stored time is cut to whole seconds: a hint chosen at 100.9 is kept as 100, a pass at
    // 104.9 gives 4 and is refused, and one at 105.2 gives 5 and may draw again.
    if (std::trunc(timeOfDay - _hintActivatedLastTime) >= _hintActiveTime && _numberOfBigGroups >= 1) {
        chosen = engine::Random::Range(0, _numberOfBigGroups);
        _hintActivatedLastTime = std::trunc(timeOfDay);
    }
    const int threshold = FirstBoosterThreshold();
    // Numbers the big clusters in list order, the same order in which the pass counted them, so it
    // can be compared with the drawn index.
    int bigGroup = 0;
    for (const BallGroup& group : _ballGroups) {
        const bool big = static_cast<int>(group.BallObjectjList.size()) >= threshold;
        for (const auto& ref : group.BallObjectjList) {
            engine::GameObject* object = ref.Get();
            auto* ball = object != nullptr ? object->GetComponent<NormalColoredBallObject>() : nullptr;
            if (ball == nullptr) continue;
            if (!big) {
                ball->ChangeAnimationNowIfNotPlaying(AnimationType::Idle, AnimationType::Idle, true);
            } else if (ball->IsInUse()) {
                // The ball keeps the animation it has, but its cluster still takes up a number
                // below.
                continue;
            } else if (bigGroup == chosen) {
                ball->ChangeAnimationNow(AnimationType::HintActive, false);
            } else {
                ball->ChangeAnimationNowIfNotPlaying(AnimationType::HintPassive, AnimationType::HintActive,
                                                     true);
            }
        }
        if (big) ++bigGroup;
    }
}

// Order does not matter. Comparing sizes and then looking in one direction is enough as long as no
// list repeats a ball; two empty clusters are the same.
bool HintManager::CheckIfGroupsAreTheSame(const BallGroup& first, const BallGroup& second) {
    if (first.BallObjectjList.size() != second.BallObjectjList.size()) return false;
    for (const auto& ball : first.BallObjectjList) {
        const bool found = std::any_of(second.BallObjectjList.begin(), second.BallObjectjList.end(),
                                       [&](const auto& other) { return other.Get() == ball.Get(); });
        if (!found) return false;
    }
    return true;
}

// For example, "Ball(1)(2)" becomes "Ball(1)".
std::string HintManager::CleareName(const std::string& name) {
    const std::size_t close = name.find(')');
    return close == std::string::npos ? name : name.substr(0, close + 1);
}

double HintManager::LocalTimeOfDaySeconds() {
    // The game clock counts from its own epoch; adding that epoch's Unix time gives the seconds
    // that localtime_r expects.
    const double unixSeconds = TimeTools::CurrentSecondsD() + TimeTools::EpochStartUnixSeconds;
    const auto whole = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&whole, &local);
    const double offset = static_cast<double>(local.tm_gmtoff);
    // With an offset of 7200 s, 82800 s (23:00 UTC) becomes 90000 s, and the remainder 3600 s is
    // 01:00 local time. The fraction of a second is kept.
    const double day = std::fmod(unixSeconds + offset, SecondsPerDay);
    // fmod keeps the sign of its first operand, so a time before the Unix epoch needs a day added
    // to land in the range from 0 up to 86400.
    return day < 0.0 ? day + SecondsPerDay : day;
}
