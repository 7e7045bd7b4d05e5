/*
 * Fits the level camera to the screen, flies its start route and then follows the player's stage.
 * Level-built resets the position and starts two coroutines, one for the fit and one for the start
 * flight; when that flight ends, or when there is no route, the object subscribes to player-data
 * updates. From then on ChangedStageObserver compares the player's stage with _currentStage and
 * asks the Bezier follower for a flight. Resets move this object's transform, while the fit works
 * on the local position of _camera.
 */
#include "play/camera/CameraKelvo.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "app/startup/ProjectSceneManager.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "core/log/Log.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "level/LevelBuilder.h"
#include "level/LevelStorage.h"
#include "play/path/VectorText.h"

namespace {

// The game-view object of the scene manager, without making a scene manager where there is none (a bare
// playing field).
const engine::GameObject* GameSceneObject() {
    const auto managers = engine::FindObjectsOfType<ProjectSceneManager>();
    return managers.empty() ? nullptr : managers.front()->GetGameScene();
}

}  // namespace

void CameraKelvo::Awake() {
    const engine::Vector3 position = GetTransform().Position();
    _cameraInitPosition = {position.x, position.y};
}

void CameraKelvo::OnEnable() {
    SceneSwitcherEventHolder::OnOpenScene.Subscribe(this, &CameraKelvo::RessetCameraData);
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &CameraKelvo::LaunchInGameBehaviou);
    if (engine::Camera* camera = _camera.Get()) _initLocalPosition = camera->GetTransform().LocalPosition();
}

void CameraKelvo::OnDisable() {
    SceneSwitcherEventHolder::OnOpenScene.Unsubscribe(this, &CameraKelvo::RessetCameraData);
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &CameraKelvo::LaunchInGameBehaviou);
    UnsubscribeChangeStageObserver();
}

Qel::QelBezierFollower* CameraKelvo::Follower() {
    // Looked up on first use and again if the reference has gone null.
    // BuildSplinToTargetFromCurrentPos is const and reads only the reference cached here.
    if (_bezierFollower.Get() == nullptr) _bezierFollower = GetComponent<Qel::QelBezierFollower>();
    return _bezierFollower.Get();
}

void CameraKelvo::RessetCameraData() {
    GetTransform().SetPosition({_cameraInitPosition.x, _cameraInitPosition.y, 0.0f});
    UnsubscribeChangeStageObserver();
}

void CameraKelvo::LaunchInGameBehaviou() {
    // Ends the routines of an earlier level-built; a start routine still waiting out its delay
    // would otherwise launch a second start flight in the new level.
    StopAllCoroutines();
    // A flight of the previous level would otherwise land and follow stages for a level no longer there.
    if (Qel::QelBezierFollower* follower = Follower()) follower->Stop();
    // Stage changes must stay unheard until the start flight has ended, or a player-data update in
    // between would stop that flight to launch one of its own.
    UnsubscribeChangeStageObserver();
    GetTransform().SetPosition({_cameraInitPosition.x, _cameraInitPosition.y, 0.0f});
    StartCoroutine(FitAtEndOfFrame());
    StartCoroutine(StartRoutine());
}

engine::Routine CameraKelvo::FitAtEndOfFrame() {
    // Waiting for the end of the frame lets changes made to the view's rectangle earlier in the
    // same frame count in the fit.
    co_await engine::WaitForEndOfFrame();
    AdoptScreenSize(GameSceneObject());
    _isFirstMoveComplete = false;
}

engine::Routine CameraKelvo::StartRoutine() {
    co_await engine::WaitForSeconds(AccessorGameSessionSettings::CameraDelayOnLevelStart());
    // The level is read after the delay, so a current level must still exist at that moment.
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    const std::optional<engine::Spline> route = level.GetCameraStartRout();
    // The level counts its first stage from 1 and _currentStage counts from 0, so first stage 1
    // becomes 0. Setting it before the subscription means an update that reports this same stage
    // starts no flight.
    _currentStage = level.GetFirstStage() - 1;
    if (!route) {
        // Nothing to fly: the camera is where play starts, so it arrives at once. Without this the level
        // goals would stay up and no stage would ever be followed.
        SubscribeChangeStageObserver();
        co_return;
    }
    CameraMoveToTarget(&*route, level.GetCameraStartMoveDuration(), 0.0f,
                       [this] { SubscribeChangeStageObserver(); });
}

const CameraKelvo::SceneSizeData* CameraKelvo::GetSceneSizeData(const engine::GameObject* scene) const {
    if (scene == nullptr) return nullptr;
    for (const SceneSizeData& entry : _sceneSizeData) {
        const engine::GameObject* candidate = entry.scene.Get();
        // Entries are matched by name and not by identity, so an entry may refer to a different
        // object that bears the same name.
        if (candidate != nullptr && candidate->Name() == scene->Name()) return &entry;
    }
    return nullptr;
}

engine::Rect CameraKelvo::GetRectAccordingToScene(const engine::GameObject* scene) const {
    for (const SceneSizeData& entry : _sceneSizeData) {
        const engine::GameObject* candidate = entry.scene.Get();
        // The rectangle is tested along with the name, so a matching entry without one is passed
        // over and a later match can still serve.
        if (entry._rectTransform.Get() != nullptr && candidate != nullptr && scene != nullptr &&
            candidate->Name() == scene->Name())
            return entry._rectTransform.Get()->GetRect();
    }
    // A bare field has no view object to match: it takes the first rectangle without complaint.
    if (scene != nullptr)
        engine::Debug::LogError("\t Cammera couldn't find rect transform for scene: " + scene->Name());
    if (_sceneSizeData.empty() || _sceneSizeData.front()._rectTransform.Get() == nullptr) return {};
    return _sceneSizeData.front()._rectTransform.Get()->GetRect();
}

void CameraKelvo::AdoptScreenSize(const engine::GameObject* scene) {
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    engine::Transform& cameraTransform = camera->GetTransform();
    // Each fit starts again from the stored position; otherwise the upward shift at the end of
    // this method would add up from one fit to the next.
    cameraTransform.SetLocalPosition(_initLocalPosition);
    const engine::Rect rect = GetRectAccordingToScene(scene);
    // Written as negated comparisons so that NaN is turned away as well as zero and negative
    // sizes; a zero height would otherwise be a divisor below. The camera keeps its current size
    // in that case.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    const float screenAspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    const float rectAspect = rect.width / rect.height;
    const float halfHeight = rect.height * 0.5f;
    // The orthographic size is half the visible height, so on a screen at least as wide in
    // proportion as the rectangle, half the rectangle's height shows all of it, with any spare
    // room at the sides.
    if (screenAspect >= rectAspect) {
        camera->SetOrthographicSize(halfHeight);
        return;
    }
    // On a narrower screen the size grows until the full width fits. A 10 by 16 rectangle has
    // aspect 0.625 and half height 8; at screen aspect 0.5 the size is 0.625 / 0.5 × 8 = 10, and
    // half the visible width is 10 × 0.5 = 5, just half of 10.
    const float fitted = rectAspect / screenAspect * halfHeight;
    camera->SetOrthographicSize(fitted);
    // Raising the camera by the added half height keeps the lower edge of the view in place: going
    // from 8 to 10 lifts the centre by 2, the bottom stays at -8 and the extra 4 units appear at
    // the top.
    cameraTransform.SetLocalPosition(_initLocalPosition + engine::Vector3{0.0f, fitted - halfHeight, 0.0f});
}

void CameraKelvo::CameraMoveToTarget(const engine::Spline* spline, float duration, float delay,
                                     Action action) {
    if (spline != nullptr || delay != 0.0f) LaunchCameraAnim(spline, duration, std::move(action));
}

void CameraKelvo::LaunchCameraAnim(const engine::Spline* spline, float duration, Action action) {
    Qel::QelBezierFollower* follower = Follower();
    // A follower is required for any flight: without one the action is not run either, and for the
    // start route that action is what begins the following of stages.
    if (follower == nullptr) {
        engine::Debug::LogError("\t CameraKelvo has no path follower to fly with");
        return;
    }
    // The running flight is ended first, so the object follows one route at a time.
    follower->Stop();
    follower->LaunchTimeSingle(spline, duration, std::move(action));
}

std::optional<engine::Spline> CameraKelvo::BuildSplinToTargetFromCurrentPos(engine::Vector2 target) const {
    std::optional<engine::Spline> route;
    const Qel::QelBezierFollower* follower = _bezierFollower.Get();
    if (follower != nullptr && follower->IsMoving() && follower->CurrentSpline()) {
        const engine::Spline& last = *follower->CurrentSpline();
        const engine::Vector3 end = last.GetPosition(last.GetPointCount() - 1);
        route = GetSplineBetween2PointsSmooth(end, {target.x, target.y, 0.0f});
    }
    if (!route) engine::Debug::LogError("\t spline is NULL");
    return route;
}

std::optional<engine::Spline> CameraKelvo::GetSplineBetween2PointsSmooth(engine::Vector3 from,
                                                                         engine::Vector3 to) const {
    // Here from only decides whether there is anything to fly; z is compared too. The route itself
    // begins at this object's present position, so a flight that is cut short continues from where
    // the object is.
    if (from == to) return std::nullopt;
    engine::Spline spline;
    spline.InsertPointAt(0, GetTransform().Position());
    spline.SetTangentMode(0, engine::TangentMode::Linear);
    spline.InsertPointAt(1, {to.x, to.y, 0.0f});
    spline.SetOpenEnded(true);
    return spline;
}

void CameraKelvo::PrintSplineData(const engine::Spline* spline) {
    if (spline == nullptr) {
        Log::LogOut("\t Camera spline is NULL");
        return;
    }
    Log::LogOut("\t ");
    Log::LogOut("\t Spline " + std::to_string(splineOutputCount) + " ");
    Log::LogOut("\t ");
    ++splineOutputCount;
    for (int i = 0; i < spline->GetPointCount(); ++i, ++count)
        Log::LogOut("\t [ " + std::to_string(i) + " ] " + Qel::VectorText(spline->GetPosition(i)));
    Log::LogOut("\t ");
    Log::LogOut("\t ___________________________________________________");
    Log::LogOut("\t ");
}

void CameraKelvo::SubscribeChangeStageObserver() {
    // The flag keeps a repeated call from subscribing twice; closing the level goals and the log
    // line below happen on each call.
    if (!_subscriptionhangedStageObserver) {
        EventsHolderPlayerData::OnPlayerDataUpdated.Subscribe(this, &CameraKelvo::ChangedStageObserver);
        _subscriptionhangedStageObserver = true;
    }
    EventsHolderPopUpLayouts::CloseLayoutLevelGoals();
    Log::LogOut("Arrived");
}

void CameraKelvo::UnsubscribeChangeStageObserver() {
    if (!_subscriptionhangedStageObserver) return;
    EventsHolderPlayerData::OnPlayerDataUpdated.Unsubscribe(this, &CameraKelvo::ChangedStageObserver);
    _subscriptionhangedStageObserver = false;
}

void CameraKelvo::ChangedStageObserver() {
    const int newStage = AccessorPlayerData::Stage();
    // The event carries no detail of what was updated, so updates that leave the stage as it was
    // are filtered out here.
    if (_currentStage == newStage) return;
    Log::LogOut(" --- CameraKelvo \t  moveing from stage: " + std::to_string(_currentStage) +
                " \t to stage: " + std::to_string(newStage));
    // The old stage is kept because _currentStage is overwritten next, while the flight's duration
    // and the closing event still need it.
    const int stageLeft = _currentStage;
    _currentStage = newStage;
    _isFirstMoveComplete = true;
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    // Stages are indexed from 0, so a level with three accepts 0 to 2; stage 3 is logged and
    // starts no flight.
    if (newStage >= 0 && newStage < level.GetStageAmount()) {
        const engine::Vector2 target = level.GetStagePosition(newStage);
        const float duration = level.GetCameraInterstageAnimDuration(stageLeft, newStage);
        const std::optional<engine::Spline> route = BuildSplinToTargetFromCurrentPos(target);
        CameraMoveToTarget(route ? &*route : nullptr, duration,
                           AccessorGameSessionSettings::CameraDelayInterstageMove(), {});
    } else {
        engine::Debug::LogError("\t CameraKelvo: the level has no stage " + std::to_string(newStage));
    }
    // Raised for the stage being left, not the new one, and also when the new stage is out of
    // range and nothing flies.
    QelInvokerMethods::Invoke(LevelBuilder::CleareStageEventId(), stageLeft);
}
