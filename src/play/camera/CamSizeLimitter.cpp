/*
 * Each limiter reports itself in Start to marks kept in a runtime system, and the static getters
 * read those marks. The getters look the system up without creating it, so a query before the
 * first limiter has started, or with no runtime, answers false or null.
 */
#include "play/camera/CamSizeLimitter.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Ref.h"

namespace {

// The limiters' shared marks, fresh with every runtime.
struct LimitterMarks final : engine::RuntimeSystem {
    engine::Ref<engine::GameObject> gameLeft;
    engine::Ref<engine::GameObject> gameRight;
    int readyCounter = 0;
    bool readyToUse = false;
};

LimitterMarks* Marks(bool create) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) return nullptr;
    return create ? &runtime->GetOrAddSystem<LimitterMarks>() : runtime->GetSystem<LimitterMarks>();
}

}  // namespace

void CamSizeLimitter::Start() {
    LimitterMarks* marks = Marks(true);
    if (marks == nullptr) return;
    if (_limmiterType == LimmiterType::GameLeft) marks->gameLeft = &GetGameObject();
    if (_limmiterType == LimmiterType::GameRight) marks->gameRight = &GetGameObject();
    // Limiters of every type count, the saga map's included: one GameLeft and one SagaMapLeft make
    // the marks ready while GameRightt still returns null. Readiness alone therefore does not
    // promise both game edges.
    ++marks->readyCounter;
    if (marks->readyCounter > 1) marks->readyToUse = true;
}

bool CamSizeLimitter::ReadyToUse() {
    const LimitterMarks* marks = Marks(false);
    return marks != nullptr && marks->readyToUse;
}

engine::GameObject* CamSizeLimitter::GameLeft() {
    const LimitterMarks* marks = Marks(false);
    return marks != nullptr ? marks->gameLeft.Get() : nullptr;
}

engine::GameObject* CamSizeLimitter::GameRightt() {
    const LimitterMarks* marks = Marks(false);
    return marks != nullptr ? marks->gameRight.Get() : nullptr;
}
