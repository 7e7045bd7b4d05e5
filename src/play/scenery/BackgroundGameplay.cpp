/*
 * Keeps one counter per runtime, shared by all stage backgrounds, and lets only the background
 * that raises it from 0 to 1 show its main texture.
 */
#include "play/scenery/BackgroundGameplay.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

// The shared count of enabled stage backgrounds, fresh with every runtime.
struct BackgroundCount final : engine::RuntimeSystem {
    int lastStageId = 0;
};

int& Count() {
    return engine::Runtime::Require().GetOrAddSystem<BackgroundCount>().lastStageId;
}

}  // namespace

int BackgroundGameplay::LastStageId() {
    return Count();
}

void BackgroundGameplay::OnEnable() {
    engine::GameObject* texture = _backgroundMainTexture.Get();
    if (texture != nullptr) texture->SetActive(false);
    int& count = Count();
    // A background without a texture still counts, so it can take the first place.
    ++count;
    if (count == 1 && texture != nullptr) texture->SetActive(true);
}

void BackgroundGameplay::OnDisable() {
    Count() = 0;
}
