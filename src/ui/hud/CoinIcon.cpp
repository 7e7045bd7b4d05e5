/*
 * Replays the coin's feedback on demand: the icon's clip, then a new burst under the container. A
 * missing clip throws before anything plays, a missing burst only once the clip has been started.
 */
#include "ui/hud/CoinIcon.h"

#include <stdexcept>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void CoinIcon::LaunchBuyAnimation() {
    engine::GameObject* icon = _iconImage.Get();
    engine::Animation* clip = icon != nullptr ? icon->GetComponent<engine::Animation>() : nullptr;
    if (clip == nullptr)
        throw std::logic_error("The coin icon \"" + GetGameObject().Name() + "\" has no clip");
    // Stopped first, so a coin that lands mid-clip starts it afresh.
    clip->Stop();
    clip->Play();
    CreateParticle();
}

void CoinIcon::CreateParticle() {
    engine::GameObject* burst = _particles.Get();
    engine::GameObject* container = _particlesContainer.Get();
    if (burst == nullptr || container == nullptr)
        throw std::logic_error("The coin icon \"" + GetGameObject().Name() + "\" has no burst");
    // The copy is switched on here, so the template itself can stay inactive.
    engine::Instantiate(*burst, &container->GetTransform()).SetActive(true);
}
