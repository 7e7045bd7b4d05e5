/*
 * Wakes the sound players by activating the container that holds them.
 */
#include "app/audio/AudioManager.h"

void AudioManager::Initialize() {
    if (engine::GameObject* container = _container.Get()) container->SetActive(true);
}
