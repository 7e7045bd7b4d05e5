/*
 * Picks and sends the taps of an unattended run, at most one at each frame end. OnEndOfFrame waits
 * out a pause, asks NextTap for a plan and passes its pixel to ScreenTaps. Plans come from the
 * open layouts first, then from the tutorial, and from the field only when no layout is open. On
 * the field, ChooseFieldTap takes a snapshot of the active objects, tries boosters and then ball
 * groups, and accepts an object only when some pixel is found at which a tap lands on it. Deciding
 * and planning share the map of refused objects, which steers the next plan away from a target
 * whose tap cost no move.
 */
#include "program/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/player/PlayerData.h"
#include "app/player/PlayerDataSingleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/BallGroupSearch.h"
#include "field/IFieldObject.h"
#include "field/NormalColoredBallObject.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectContainer.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/GameControlls.h"
#include "play/TouchSystemPlayableObject.h"
#include "program/LevelWatch.h"
#include "program/ScreenTaps.h"
#include "ui/canvases/CanvasBlocker.h"
#include "ui/layouts/PopUpBackground.h"

namespace {

using Touch = TouchSystemPlayableObject;

// A careful player looks before tapping: after the screen changes, and after each tap.
constexpr double SettleAfterChange = 0.6;
constexpr double PauseAfterScreenTap = 0.5;
constexpr double PauseAfterFieldTap = 0.8;
// Planning searches the loaded scenes and the field anew, so with nothing to tap it is repeated
// four times a second instead of at every frame.
constexpr double PauseWhenIdle = 0.25;
// How long an object whose tap changed nothing is left alone.
constexpr double RefusedFor = 4.0;
// How long the end pop-up is shown before the run ends.
constexpr double ShowEndFor = 1.0;
// Where else on an object a tap is tried when its middle is covered, in world units from the middle.
constexpr float AsideReach = 0.25f;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Names are compared whole, and of several objects with the same name the first in the list wins.
engine::GameObject* ActiveObjectNamed(const std::string& name) {
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(false)) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

// Looked up anew on each call, as there may be no holder yet. The result is null without a holder
// or data, and the caller does not own it.
PlayerData* CurrentPlayerData() {
    auto* holder = engine::FindObjectOfType<PlayerDataSingleton>(true);
    return holder != nullptr ? holder->PlayerData().get() : nullptr;
}

PlayableObjectsHolder* Registry() {
    auto* storage = engine::FindObjectOfType<ObjectsStorage>(true);
    return storage != nullptr ? storage->PlayableObjectsHolder().get() : nullptr;
}

engine::Vector2 Position(const engine::GameObject& object) {
    const engine::Vector3 at = object.GetTransform().Position();
    return {at.x, at.y};
}

// One object on the field as the player sees it.
struct Seen {
    engine::GameObject* object;
    PrefabName kind;
    bool ball;
    bool booster;
    bool free;
};

// The snapshot holds raw object pointers, so it is meant for one decision and is not kept across
// frames. Pooled containers that are off the scene and inactive objects are left out.
std::vector<Seen> SeeField(const PlayableObjectsHolder& registry) {
    std::vector<Seen> seen;
    for (const auto& container : registry.ActiveObjects()) {
        if (!container->IsActiveOnScene()) continue;
        const PoolManagerDataContainer& record = container->DataContainer();
        engine::GameObject* object = record.GameObject();
        if (object == nullptr || !object->ActiveInHierarchy()) continue;
        const IFieldObject* field = record.IFieldObject();
        // An object without the field interface counts as not free, so it can neither be tapped as
        // a booster nor start a ball group.
        seen.push_back({object, record.ObjectId(), record.INormalColoredBallObject() != nullptr,
                        object->GetComponent<FieldObjectBoosterAbstract>() != nullptr,
                        field != nullptr && !field->IsInUse()});
    }
    return seen;
}

// The goal ids still to be collected.
std::vector<std::string> OpenGoals(const PlayerData& data) {
    std::vector<std::string> open;
    for (const std::string& id : data.GoalObjectsId()) {
        if (data.GetAmountToCollect(id) > 0) open.push_back(id);
    }
    return open;
}

// With no open goals the answer is false, and groups are then ranked by size alone.
bool ServesGoal(PrefabName kind, const std::vector<std::string>& goals) {
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    return std::any_of(goals.begin(), goals.end(), [&](const std::string& goal) {
        return catalogue->CheckIfGoalIdCorespondToObjectWithId(goal, kind);
    });
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Runtime& runtime, std::uint32_t seed) : _runtime(runtime), _random(seed) {}

// Stays false until an end pop-up has been seen. If that was at 42.0 s of game time, the player is
// done from 43.0 s on.
bool AutoPlayer::Done() const {
    return _levelEndedAt && _runtime.GameTime() - *_levelEndedAt >= ShowEndFor;
}

// The steps depend on their order: a layout change first delays the next decision, the level's end
// is noted even during a pause, and the last field tap is judged before a new one is planned.
void AutoPlayer::OnEndOfFrame() {
    const double now = _runtime.GameTime();
    const std::vector<std::string> open = LevelWatch::OpenLayouts();
    if (open != _lastOpen) {
        _lastOpen = open;
        // The later time wins, so a change cannot shorten a pause. After a field tap at 10.0 the
        // next decision is due at 10.8; a layout opening at 10.1 asks for 10.7 and changes
        // nothing, while one opening at 10.5 moves it to 11.1.
        _nextDecision = std::max(_nextDecision, now + SettleAfterChange);
    }
    if (LevelStarted() && !_levelEndedAt && (Contains(open, "PopUp Win") || Contains(open, "PopUp Retry")))
        _levelEndedAt = now;
    // Once the level has ended no further tap is made, so the end pop-up stays untouched until
    // Done turns true.
    if (_levelEndedAt || now < _nextDecision) return;
    // A field tap that changed no move was refused: that object is left alone for a while.
    if (const PlayerData* data = CurrentPlayerData();
        data != nullptr && _lastFieldTarget != 0 && data->MovesRemain() == _movesAtLastFieldTap)
        _refused[_lastFieldTarget] = now + RefusedFor;
    // Cleared so that one tap is judged only once. The verdict falls at the first decision after
    // the tap, at least 0.8 s later, which gives the move count time to change.
    _lastFieldTarget = 0;
    const std::optional<PlannedTap> tap = NextTap();
    if (!tap) {
        _nextDecision = now + PauseWhenIdle;
        return;
    }
    // Only taps that name a field object are judged later. Layout and tutorial taps leave the
    // target at 0, which means there is nothing to judge.
    if (tap->fieldObject != nullptr) {
        _lastFieldTarget = tap->fieldObject->GetInstanceID();
        // Read before the tap goes out, so that the later comparison uses the count the tap
        // started from.
        if (const PlayerData* data = CurrentPlayerData()) _movesAtLastFieldTap = data->MovesRemain();
    }
    ScreenTaps::Tap(tap->pixel);
    ++_taps;
    _nextDecision = now + (tap->onField ? PauseAfterFieldTap : PauseAfterScreenTap);
}

// Latches to true, because InLevel falls back to false when the level finishes. Without the
// memory, a pop-up that opens after the finish would not count as the level's end in OnEndOfFrame.
bool AutoPlayer::LevelStarted() {
    if (const LevelWatch* watch = _runtime.GetSystem<LevelWatch>(); watch != nullptr && watch->InLevel())
        _levelStarted = true;
    return _levelStarted;
}

// An open layout without a plan means waiting: the field is considered only when the list is
// empty. PlanForLayouts deliberately returns nothing for the tutorial, which gives PlanForTutorial
// its turn.
std::optional<AutoPlayer::PlannedTap> AutoPlayer::NextTap() {
    const std::vector<std::string> open = LevelWatch::OpenLayouts();
    if (auto tap = PlanForLayouts(open)) return tap;
    if (auto tap = PlanForTutorial(open)) return tap;
    if (open.empty()) return PlanForField();
    return std::nullopt;
}

// The order of the checks is the priority among layouts open together. A layout that matches ends
// the search even if its button cannot be reached yet; the result is then a wait and another try.
std::optional<AutoPlayer::PlannedTap> AutoPlayer::PlanForLayouts(const std::vector<std::string>& open) {
    const auto tapObject = [](const engine::GameObject* object) -> std::optional<PlannedTap> {
        if (object == nullptr) return std::nullopt;
        const auto pixel = ScreenTaps::ReachablePixelOf(*object);
        if (!pixel) return std::nullopt;
        return PlannedTap{object->Name(), *pixel};
    };
    const auto tapButton = [&](const std::string& name) { return tapObject(ActiveObjectNamed(name)); };
    // Works for any component type, and a null component gives no tap, just like a missing button.
    const auto tapObjectOf = [&](const auto* component) -> std::optional<PlannedTap> {
        if (component == nullptr) return std::nullopt;
        return tapObject(&component->GetGameObject());
    };
    if (Contains(open, "PopUp Terms")) return tapButton("Button Accept");
    // Contains compares whole names, so the plain out-of-moves name does not match this longer
    // one. The order matters only when both are open.
    if (Contains(open, "PopUp Out Of Moves Win Streak")) return tapButton("Button Lose Streak");
    if (Contains(open, "PopUp Out Of Moves")) return tapButton("Button Give Up");
    if (Contains(open, "Win Layer")) return tapObjectOf(engine::FindObjectOfType<CanvasBlocker>());
    if (Contains(open, "PopUp Level Goals")) return tapObjectOf(engine::FindObjectOfType<PopUpBackground>());
    if (Contains(open, "Layout Tutorial")) return std::nullopt;
    // These two are left alone on purpose: tapping them could leave the end screen before it has
    // been shown for its time.
    if (Contains(open, "PopUp Win") || Contains(open, "PopUp Retry")) return std::nullopt;
    // Play is pressed only before the first level. Once a level has started, this pop-up falls
    // through to the search below and is closed like the others.
    if (Contains(open, "PopUp Play") && !LevelStarted()) return tapButton("Button Play");
    // Anything else a person closes or backs out of (the information pages).
    for (const std::string& name : open) {
        // OpenLayouts gives names only, so the layout's object has to be found again to test which
        // buttons lie under it.
        const engine::GameObject* layout = ActiveObjectNamed(name);
        if (layout == nullptr) continue;
        for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(false)) {
            const bool closes = object->Name() == "Button Close" || object->Name() == "Button Back";
            // Several layouts can have buttons of the same name, so only one below this layout
            // counts. If it cannot be reached, the search goes on to the next button and then to
            // the next layout.
            if (!closes || !object->GetTransform().IsChildOf(layout->GetTransform())) continue;
            if (auto tap = tapObject(object)) return tap;
        }
    }
    // The main view with nothing open: the map opens the highest level.
    if (!LevelStarted() && open.empty()) return tapButton("Bar Map");
    // During a level with nothing open this lets NextTap go on to the field; with a layout open it
    // means waiting.
    return std::nullopt;
}

// The hand is followed only while the object "Tap To Continue" is not active. Otherwise, or when
// there is no hand, the tutorial's close button is tapped once it can be reached.
std::optional<AutoPlayer::PlannedTap> AutoPlayer::PlanForTutorial(const std::vector<std::string>& open) {
    if (!Contains(open, "Layout Tutorial")) return std::nullopt;
    if (ActiveObjectNamed("Tap To Continue") == nullptr) {
        if (const engine::GameObject* hand = ActiveObjectNamed("Tutorial Hand")) {
            // Where the hand points, whatever covers it: that is where a person taps. A hand off the
            // screen is still on its way.
            const auto pixel = ScreenTaps::PixelOfWorldPoint(Position(*hand));
            if (!pixel || !ScreenTaps::OnScreen(*pixel)) return std::nullopt;
            // The field object stays null, so a tutorial tap is not judged as refused, while the
            // last flag still gives it the longer pause after a field tap.
            return PlannedTap{hand->Name(), *pixel, nullptr, true};
        }
    }
    const engine::GameObject* close = ActiveObjectNamed("Button Tutorial Close");
    if (close == nullptr) return std::nullopt;
    const auto pixel = ScreenTaps::ReachablePixelOf(*close);
    if (!pixel) return std::nullopt;
    return PlannedTap{close->Name(), *pixel};
}

// Waits unless the touch state takes ordinary taps, a move is left, the goals are still open and
// no booster is waiting to explode. A tap made outside these conditions could be mistaken for a
// refusal, since the moves would not change.
std::optional<AutoPlayer::PlannedTap> AutoPlayer::PlanForField() {
    const PlayerData* data = CurrentPlayerData();
    if (data == nullptr || Touch::TouchStateCurrent() != Touch::TouchState::TappingOn) return std::nullopt;
    if (data->MovesRemain() < 1 || data->GoalCollected()) return std::nullopt;
    if (!FieldObjectBoosterAbstract::BoostersToExplode().empty()) return std::nullopt;
    const std::optional<FieldTap> tap = ChooseFieldTap();
    if (!tap) return std::nullopt;
    return PlannedTap{tap->object->Name(), tap->pixel, tap->object, true};
}

// Checks the registry and player data itself, as it can be called without PlanForField, but not
// the touch state or the moves left. The shuffle and the tie-breaks draw from _random, so an extra
// call, even without a tap, can change the taps that follow for the same seed.
std::optional<AutoPlayer::FieldTap> AutoPlayer::ChooseFieldTap() {
    PlayableObjectsHolder* registry = Registry();
    const PlayerData* data = CurrentPlayerData();
    if (registry == nullptr || data == nullptr || engine::Camera::Main() == nullptr) return std::nullopt;
    // The booster and ball lists below point into this vector, so it must not grow or be reordered
    // from here on.
    const std::vector<Seen> field = SeeField(*registry);

    // Boosters first, in a random order.
    std::vector<const Seen*> boosters;
    for (const Seen& seen : field) {
        if (seen.booster && seen.free && !Refused(*seen.object)) boosters.push_back(&seen);
    }
    std::shuffle(boosters.begin(), boosters.end(), _random);
    for (const Seen* booster : boosters) {
        if (const auto pixel = ReachingPixel(*booster->object)) return FieldTap{booster->object, *pixel};
    }

    // The groups of plain balls.
    std::vector<const Seen*> balls;
    std::vector<BallGroupSearch::Candidate> candidates;
    for (const Seen& seen : field) {
        if (!seen.ball) continue;
        // Both lists grow together, so an index means the same ball in each. Balls that are not
        // free are added too, with their flag, and the members returned by the search are indices
        // into these lists.
        balls.push_back(&seen);
        candidates.push_back({Position(*seen.object), seen.kind, seen.free});
    }
    const float reach = NormalColoredBallObject::DistanceToInteract();
    const std::vector<std::string> goals = OpenGoals(*data);
    // The ranking key of a group. The field serves holds the group's size when its own kind is
    // wanted, else the number of goal objects within reach of it.
    struct Group {
        std::vector<int> members;
        int serves = 0;
        std::uint32_t tieBreak = 0;
    };
    std::vector<Group> groups;
    std::vector<bool> grouped(candidates.size(), false);
    BallGroupSearch search;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (grouped[i] || !candidates[i].free) continue;
        Group group;
        group.members = search.Find(candidates, candidates[i].position, candidates[i].kind, reach);
        // Marked before the size check, so members of a found group do not start the same search
        // again.
        for (int member : group.members) grouped[static_cast<size_t>(member)] = true;
        if (group.members.size() < 2) continue;
        if (ServesGoal(candidates[i].kind, goals)) {
            // A group of 5 wanted balls scores 5 and so beats a group of 9 unwanted ones beside 2
            // goal objects, which scores 2.
            group.serves = static_cast<int>(group.members.size());
        } else {
            // Goal objects that are no plain balls, next to the group: its pop may reach them.
            for (const Seen& seen : field) {
                if (seen.ball || !ServesGoal(seen.kind, goals)) continue;
                const engine::Vector2 at = Position(*seen.object);
                const bool near = std::any_of(group.members.begin(), group.members.end(), [&](int member) {
                    const engine::Vector2 d = candidates[static_cast<size_t>(member)].position - at;
                    return std::sqrt(d.x * d.x + d.y * d.y) <= reach;
                });
                // Each goal object counts once, however many members are near it.
                group.serves += near ? 1 : 0;
            }
        }
        // Drawn once per group and stored, because the sort needs a comparison that gives the same
        // answer each time. Drawing inside the comparison would break its ordering.
        group.tieBreak = static_cast<std::uint32_t>(_random());
        groups.push_back(std::move(group));
    }
    // Sorts best first: goal score, then size, then the random number. A group with score 2 and 4
    // balls comes before one with score 0 and 9 balls, which comes before one with score 0 and 6.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        return std::make_tuple(a.serves, a.members.size(), a.tieBreak) >
               std::make_tuple(b.serves, b.members.size(), b.tieBreak);
    });
    for (const Group& group : groups) {
        for (int member : group.members) {
            engine::GameObject& ball = *balls[static_cast<size_t>(member)]->object;
            // Refusal belongs to a single ball, so another ball of the same group may still be
            // tried.
            if (Refused(ball)) continue;
            if (const auto pixel = ReachingPixel(ball)) return FieldTap{&ball, *pixel};
        }
    }
    return std::nullopt;
}

// Entries are not erased; they lapse by time, and a new refusal overwrites the old one. An object
// refused at 20.0 s can be tapped again from 24.0 s.
bool AutoPlayer::Refused(const engine::GameObject& object) const {
    const auto it = _refused.find(object.GetInstanceID());
    return it != _refused.end() && _runtime.GameTime() < it->second;
}

// Tries the middle, then a point above, below, right and left of it, and returns the first that
// passes all checks. For an object at (1, 2) the second try is (1, 2.25). No result means that the
// object is covered at all five points or off the view.
std::optional<engine::Vector2> AutoPlayer::ReachingPixel(const engine::GameObject& object) const {
    const engine::Vector2 middle = Position(object);
    const engine::Vector2 tries[] = {middle,
                                     {middle.x, middle.y + AsideReach},
                                     {middle.x, middle.y - AsideReach},
                                     {middle.x + AsideReach, middle.y},
                                     {middle.x - AsideReach, middle.y}};
    for (const engine::Vector2 world : tries) {
        const auto pixel = ScreenTaps::PixelOfWorldPoint(world);
        if (pixel && ScreenTaps::FieldOpenAt(*pixel) && TapReaches(*pixel, object)) return pixel;
    }
    return std::nullopt;
}

// Goes back from the pixel to the world and asks physics what lies there, so the answer depends on
// the colliders at that point and not on the object's own position.
bool AutoPlayer::TapReaches(engine::Vector2 pixel, const engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::Main();
    PlayableObjectsHolder* registry = Registry();
    if (camera == nullptr || registry == nullptr) return false;
    const engine::Vector3 world = camera->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
    const auto* controls = engine::FindObjectOfType<GameControlls>(true);
    // Uses the layers of the game's own controls, so that both see the same colliders; without
    // controls, all layers count.
    const std::uint32_t mask = controls != nullptr ? controls->objectsToInteractWith : ~0u;
    const std::vector<engine::Collider2D*> colliders =
        engine::Physics2D::OverlapPointAll({world.x, world.y}, mask);
    if (colliders.empty()) return false;
    for (const engine::Collider2D* collider : colliders) {
        // One blocker anywhere among the colliders rules the pixel out, even if the wanted object
        // is last.
        if (collider->GetGameObject().CompareTag("TouchBlocker")) return false;
    }
    // Only the last collider decides. Its owner is asked for after the registry has confirmed that
    // it knows the collider, and is compared by address, so a like object beside it does not pass.
    const engine::Collider2D& last = *colliders.back();
    return registry->CheckIfColliderIsPlayableObject(last) && &registry->GetDriverGameObject(last) == &object;
}
