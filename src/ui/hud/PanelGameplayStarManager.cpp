/*
 * Places one marker along its parent and switches it from idle to active. Awake finds the parent
 * rectangle that SetPosition needs, and the score bar then supplies a position and a threshold
 * before it calls CheckProgression. The two state objects hold the marker's state; no separate
 * flag exists.
 */
#include "ui/hud/PanelGameplayStarManager.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

void PanelGameplayStarManager::Awake() {
    // Without a parent the reference stays empty, and SetPosition throws.
    if (engine::Transform* parent = GetTransform().Parent())
        _parent = parent->GetGameObject().GetComponent<engine::RectTransform>();
}

void PanelGameplayStarManager::OnEnable() {
    SetStateIdle();
}

void PanelGameplayStarManager::SetPosition(float positionOnProgressBar) {
    engine::RectTransform* parent = _parent.Get();
    if (parent == nullptr)
        throw std::logic_error("The star \"" + GetGameObject().Name() + "\" has no bar to sit on");
    // On a parent 400 wide, a share of 0.5 gives x = 200. The anchored y is set to 0 each time.
    engine::RectTransform::Of(GetGameObject())
        .SetAnchoredPosition({parent->Size().x * positionOnProgressBar, 0.0f});
}

void PanelGameplayStarManager::CheckProgression(int score) {
    engine::GameObject* idle = _stateIdle.Get();
    // Reaching the threshold exactly is enough. Testing that idle is active makes the change
    // one-way: a later, lower score does not put the star out, and further calls do nothing.
    if (idle != nullptr && idle->ActiveSelf() && score >= _score) SetStateActive();
}

void PanelGameplayStarManager::SetStateIdle() {
    engine::GameObject* idle = _stateIdle.Get();
    engine::GameObject* active = _stateActive.Get();
    // Both objects are checked before either is switched, so an error cannot leave the marker half
    // changed.
    if (idle == nullptr || active == nullptr)
        throw std::logic_error("The star \"" + GetGameObject().Name() + "\" misses a state");
    idle->SetActive(true);
    active->SetActive(false);
}

void PanelGameplayStarManager::SetStateActive() {
    engine::GameObject* idle = _stateIdle.Get();
    engine::GameObject* active = _stateActive.Get();
    if (idle == nullptr || active == nullptr)
        throw std::logic_error("The star \"" + GetGameObject().Name() + "\" misses a state");
    idle->SetActive(false);
    active->SetActive(true);
}

bool PanelGameplayStarManager::IsLit() const {
    const engine::GameObject* active = _stateActive.Get();
    // A missing active object counts as not lit here, whereas the setters throw.
    return active != nullptr && active->ActiveSelf();
}
