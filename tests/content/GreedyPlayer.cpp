/*
 * Chooses and makes moves on the field by scoring groups of touching balls. NextTap reads the
 * registry afresh on each call and keeps nothing between calls, returning a screen point or none.
 * PlayUntilGoalsOrNoMoves asks it for a point whenever the game accepts taps, scripts the tap and
 * runs the game on in quarter-second steps.
 */
#include "GreedyPlayer.h"

#include "GameRun.h"

#include <algorithm>
#include <vector>

#include "app/player/AccessorPlayerData.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "field/BallGroupSearch.h"
#include "field/NormalColoredBallObject.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectContainer.h"
#include "level/PlayableObjectsHolder.h"
#include "play/TouchSystemPlayableObject.h"

namespace contenttest {

namespace {

// An object without a goal id never counts, and the amount is looked up only when there is one.
bool GoalStillOpen(const IFieldObject& object) {
    const auto& goal = object.GoalStringId();
    return goal && AccessorPlayerData::GetAmountToCollect(*goal) > 0;
}

std::optional<engine::Vector2> OnScreen(const engine::Camera& camera, engine::Vector2 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
    // The HUD covers the top and the power-up bar the bottom of the screen.
    const float height = static_cast<float>(engine::Screen::Height());
    if (screen.x < 0.0f || screen.x > static_cast<float>(engine::Screen::Width())) return std::nullopt;
    // On a screen 1000 pixels high this keeps points from 120 to 820.
    if (screen.y < 0.12f * height || screen.y > 0.82f * height) return std::nullopt;
    return engine::Vector2{screen.x, screen.y};
}

}  // namespace

std::optional<engine::Vector2> GreedyPlayer::NextTap() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    std::vector<BallGroupSearch::Candidate> balls;
    std::vector<bool> goalColour;
    std::vector<engine::Vector2> goalObstacles;
    for (const auto& entry : ObjectsStorage::RequireRegistry().ActiveObjects()) {
        engine::GameObject* object = entry->PlayableGameObject();
        IFieldObject* field = entry->DataContainer().IFieldObject();
        if (object == nullptr || field == nullptr || !entry->IsActiveOnScene() || field->IsInUse()) continue;
        const engine::Vector2 at = object->GetTransform().Position().XY();
        if (object->GetComponent<FieldObjectBoosterAbstract>() != nullptr) {
            // The first booster within reach of a tap ends the search at once, whatever groups
            // there are; one out of sight is passed over.
            if (const auto screen = OnScreen(*camera, at)) return screen;
            continue;
        }
        if (object->GetComponent<NormalColoredBallObject>() != nullptr) {
            balls.push_back({at, field->GetObjectId(), true});
            // Kept in step with balls: the same index means the same ball in both, so the two must
            // grow together.
            goalColour.push_back(GoalStillOpen(*field));
        } else if (GoalStillOpen(*field)) {
            goalObstacles.push_back(at);
        }
    }
    const float reach = NormalColoredBallObject::DistanceToInteract();
    BallGroupSearch search;
    std::vector<bool> seen(balls.size(), false);
    std::optional<engine::Vector2> best;
    int bestWorth = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        if (seen[i]) continue;
        std::vector<int> members = search.Find(balls, balls[i].position, balls[i].kind, reach);
        // The starting ball is added if the search left it out, so it is always marked as seen and
        // counted in its group.
        if (std::find(members.begin(), members.end(), static_cast<int>(i)) == members.end())
            members.push_back(static_cast<int>(i));
        int touching = 0;
        std::optional<engine::Vector2> tap;
        for (int member : members) {
            seen[static_cast<size_t>(member)] = true;
            const engine::Vector2 at = balls[static_cast<size_t>(member)].position;
            for (engine::Vector2 obstacle : goalObstacles)
                touching += engine::Vector2::Distance(at, obstacle) < 1.6f * reach ? 1 : 0;
            // The tap lands on the first member in the open part of the screen, while members
            // outside it still add to the group's size.
            if (!tap) tap = OnScreen(*camera, at);
        }
        if (members.size() < 2 || !tap) continue;
        // Four balls of a goal colour beside one obstacle, near one of them, are worth 4 + 6 + 5 =
        // 15, and eleven plain balls 11. On a tie the group found first stays.
        const int worth = static_cast<int>(members.size()) + (goalColour[i] ? 6 : 0) + 5 * touching;
        if (worth > bestWorth) {
            bestWorth = worth;
            best = tap;
        }
    }
    return best;
}

bool GreedyPlayer::PlayUntilGoalsOrNoMoves(double seconds) {
    using Touch = TouchSystemPlayableObject;
    for (double played = 0.0; played < seconds; played += 0.25) {
        // Goals are checked before moves, so collecting the last goal with the last move counts as
        // success.
        if (AccessorPlayerData::GoalCollected()) return true;
        if (AccessorPlayerData::MovesRemain() <= 0) return false;
        // A page showing what is new on this level is read and closed first.
        const bool closedAPage = GameRun::TapOkOnNewObjectsPage();
        // After closing a page the field isn't tapped in the same step.
        if (!closedAPage && Touch::TouchStateCurrent() == Touch::TouchState::TappingOn) {
            if (const auto tap = NextTap()) engine::InputSystem::Require().ScriptTap(*tap);
        }
        // Long enough for a pop and the fall of its replacements.
        _harness.RunSeconds(0.25);
    }
    // Catches goals collected during the final step, after the loop's last check.
    return AccessorPlayerData::GoalCollected();
}

}  // namespace contenttest
