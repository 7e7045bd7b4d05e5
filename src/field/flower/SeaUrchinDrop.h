#pragma once

#include <array>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// A short-lived flying object (made and destroyed, never pooled): launched from a point, it flies along the
// cubic curve of its four route markers, the last one moved onto a random ball, swelling to about 1.5 times
// its size half-way and landing at 0.9, and there puts an object of its kind on the field.
class SeaUrchinDrop final : public engine::Component {
public:
    struct SeaUrchinData {
        PrefabName _prefabToSpawn = PrefabName::Non;
        engine::Ref<engine::GameObject> _visuals;  // shown while flying
    };

    static constexpr float _flySpeedConst = 16.0f;
    static constexpr float _flySpeedToleranceConst = 15.0f;  // per cent
    static constexpr std::array<engine::Vector3, 3> _scaleVector{engine::Vector3{1.0f, 1.0f, 1.0f},
                                                                 engine::Vector3{2.0f, 2.0f, 2.0f},
                                                                 engine::Vector3{0.9f, 0.9f, 0.9f}};

    SeaUrchinDrop() = default;
    SeaUrchinDrop(const SeaUrchinDrop&) = default;

    void OnEnable() override { _t = 0.0f; }
    // Aims at a random ball on the field (at the start point when there is none), draws the speed, takes
    // the entry of the kind and shows its visuals. Throws std::logic_error without four route markers.
    void Launch(engine::Vector3 startPoint, PrefabName objectToSpawn);
    // Flies; in the first frame after landing spawns its kind at its place and destroys itself.
    void Update() override;

    float FlyDuration() const { return _flyDuration; }

    // Editor-set.
    std::vector<SeaUrchinData> _seaUrchinDropData;
    std::vector<engine::Ref<engine::GameObject>> _routPointsGameObject;  // four markers
    engine::Ref<engine::GameObject> _tigressPrefabToSpawn;               // not read

private:
    bool _launched = false;
    bool _landed = false;
    SeaUrchinData _currentUrchinDropData;
    std::vector<engine::Vector3> _routPoints;
    engine::Vector3 _targetPoint;
    float _speed = 0.0f;
    float _flyDuration = 0.0f;
    float _flyTime = 0.0f;
    float _t = 0.0f;
};
