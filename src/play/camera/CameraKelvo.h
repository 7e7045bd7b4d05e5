#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/path/Spline.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "play/path/QelBezierFollower.h"

// The game view's camera rig. It fits its camera to the screen's aspect for the game scene's design
// rectangle, flies the level's start route once the level is built, closes the level-goals pop-up on
// arrival, and from then on follows the player's stage: it hands the passed stage to the level builder's
// "CleareStageFromPlayableObjects", flies to the new stage and invokes the clearing. Flights run on the path
// follower on the rig; the camera itself is a child of the rig.
class CameraKelvo : public Singleton<CameraKelvo> {
public:
    enum class SceneTag { Game = 0, Main = 1, Non = 2 };

    // One scene's design rectangle: the scene object is matched by name; the rectangle's size is the
    // scene's design size in world units.
    struct SceneSizeData {
        engine::Ref<engine::GameObject> scene;
        engine::Ref<engine::RectTransform> _rectTransform;
        SceneTag _tag = SceneTag::Non;
    };

    using Action = std::function<void()>;

    CameraKelvo() = default;
    CameraKelvo(const CameraKelvo&) = default;

    // Remembers the rig's world x and y as its initial position.
    void Awake() override;
    // Hears view-opened and level-built; remembers the camera's local position.
    void OnEnable() override;
    void OnDisable() override;

    // View opened: the rig goes back to its initial position and the stage observer is dropped.
    void RessetCameraData();
    // Level built: fits the view one frame later and, after CameraDelayOnLevelStart, flies the start route.
    void LaunchInGameBehaviou();

    // Fits the camera to the scene's design rectangle (the whole height, or the whole width with the bottom
    // edges kept together when the screen is narrower than the rectangle).
    void AdoptScreenSize(const engine::GameObject* scene);
    engine::Rect GetRectAccordingToScene(const engine::GameObject* scene) const;
    // The entry whose scene object has the scene's name; null when none has.
    const SceneSizeData* GetSceneSizeData(const engine::GameObject* scene) const;
    void DefinePosition(const engine::GameObject* scene) const { GetSceneSizeData(scene); }

    // Flies the spline when there is one; the delay never postpones the flight.
    void CameraMoveToTarget(const engine::Spline* spline, float duration, float delay, Action action);
    void LaunchCameraAnim(const engine::Spline* spline, float duration, Action action);
    // A straight route from where the rig is to the target, once the follower has flown; none when its last
    // flight ended on the target.
    std::optional<engine::Spline> BuildSplinToTargetFromCurrentPos(engine::Vector2 target) const;
    std::optional<engine::Spline> GetSplineBetween2PointsSmooth(engine::Vector3 from,
                                                                engine::Vector3 to) const;
    static void PrintSplineData(const engine::Spline* spline);

    // The start flight's arrival: follows stages from now on and closes the level-goals pop-up.
    void SubscribeChangeStageObserver();
    // Player data updated: on a new stage, clears the stage left and flies to the new one.
    void ChangedStageObserver();

    // The stage the camera is at, numbered as the player data's stage.
    int Stage() const { return _currentStage; }
    bool FollowsStages() const { return _subscriptionhangedStageObserver; }
    bool IsFirstMoveComplete() const { return _isFirstMoveComplete; }

    // Editor-set fields.
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    engine::Camera* GetCamera() const { return _camera.Get(); }
    void SetSceneSizeData(std::vector<SceneSizeData> data) { _sceneSizeData = std::move(data); }
    void SetBezierFollower(Qel::QelBezierFollower* follower) { _bezierFollower = follower; }

private:
    engine::Routine FitAtEndOfFrame();
    engine::Routine StartRoutine();
    void UnsubscribeChangeStageObserver();
    Qel::QelBezierFollower* Follower();

    engine::Ref<engine::Camera> _camera;
    std::vector<SceneSizeData> _sceneSizeData;
    engine::Ref<Qel::QelBezierFollower> _bezierFollower;

    engine::Vector2 _cameraInitPosition;
    engine::Vector3 _initLocalPosition;
    bool _subscriptionhangedStageObserver = false;
    bool _isFirstMoveComplete = false;
    int _currentStage = 0;

    static inline int count = 0;
    static inline int splineOutputCount = 0;
};
