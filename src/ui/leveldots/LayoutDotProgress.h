#pragma once

#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"
#include "ui/leveldots/DotLevelObject.h"

// The bar of the current run of ten levels on the main view: entry k stands for level 10 r + k + 1 of run r,
// and the pointer stands on the highest available level's dot. Each time the main view opens, behind the tap
// blocker and after a short wait, the bar is redrawn, or, when the last level of a run has just been won
// (highest available level 11, 21, ...), the pointer walks to the last entry, the chest there opens and the
// level gift follows; a chest is granted once per level number (UnlockGiftLevels).
class LayoutDotProgress : public CanvasElementAbstract {
public:
    struct Parts {
        // In bar order; at least eleven: a level number ending in 0 addresses entry 10.
        std::vector<engine::Ref<DotLevelObject>> dotCurrentLevel;
        engine::Ref<engine::GameObject> currentLevelProgressionHelper;
        engine::Ref<engine::GameObject> normalModeDotProgressionObject;
        engine::Ref<engine::GameObject> winModeDotProgressionObject;
        float durationForDotAnimation = 0.3f;
    };

    static constexpr float FirstUpdateDelay = 0.15f;

    LayoutDotProgress() = default;
    explicit LayoutDotProgress(Parts parts) : _parts(std::move(parts)) {}

    // While enabled: the main view's initialisation, the redraw and the two bar modes.
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
    // The base handler, then every dot hidden.
    void OnDisable() override;

    // The main view opened: starts the update.
    void InitializedSceneMain();
    // Whether the highest available level has a chest due now.
    static bool ChestIsDue();
    // The redraw.
    void DefineDotProgress();
    void WinDotModeProgression();
    void NormalDotModeProgression();

    bool IsOnlyOpened() const { return _isOnlyOpened; }

private:
    engine::Routine UpdateProgress();
    engine::Routine ActivationChestReward();
    // Tweens the pointer to the entry's place (x and y; z to 0 at once).
    void MovePointerTo(int index);
    DotLevelObject* Dot(int index) const;

    Parts _parts;
    bool _isOnlyOpened = true;
};
