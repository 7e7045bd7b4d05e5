#pragma once

// How objects of one kind spawn and leave.
struct SpawnablePropertiesHolder {
    bool _explosinWillDestroy = true;
    float _firstSpawnDelaySec = 0.0f;
    int _scoreForDestruction = 0;

    bool operator==(const SpawnablePropertiesHolder&) const = default;
};
