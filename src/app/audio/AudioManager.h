#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The audio singleton: owns the container of the sound players, inactive until start-up wakes them.
class AudioManager final : public Singleton<AudioManager> {
public:
    AudioManager() = default;
    explicit AudioManager(engine::Ref<engine::GameObject> container) : _container(std::move(container)) {}

    // Once, at start-up: activates the container, so every player wakes and subscribes. Without a container
    // (an instance the accessor had to make) it does nothing.
    void Initialize();

private:
    engine::Ref<engine::GameObject> _container;
};
