/*
 * Implements the coroutine hooks of Routine and the scheduler that drives them. Start runs a
 * routine to its first wait, whose await_suspend records in RoutineState what it waits for and
 * when it began. Each phase pass then asks Due and resumes the leaf, the innermost nested routine,
 * while top is the outermost one and owns the rest. Entries leave _routines only in Compact, which
 * does nothing while _passDepth is above zero, so running passes can keep their references.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The frame held so far is destroyed first; without the self check, that would be the very frame
// being assigned.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

// After Release the handle is empty, so a frame handed to the scheduler is not destroyed here.
Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// The child takes over the parent's state so that its own waits reach the scheduler, and becomes
// the leaf to resume. Returning its handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = _handle.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = _handle;
    return _handle;
}

void Routine::await_resume() const {
    // Rethrows the child's failure inside the parent, which may catch it; uncaught, it climbs to
    // the top routine, where Resume logs it.
    if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

// A nested routine hands control straight back to its parent, in the same phase. The top one has
// no continuation, so control returns to Resume, which then finds top done.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    if (promise.continuation) {
        if (promise.state) promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void RoutineWait::await_suspend(Routine::Handle handle) const {
    RoutineState* state = handle.promise().state;
    if (!state) return;  // not run by a scheduler: it simply never resumes
    RoutineScheduler& s = *state->scheduler;
    state->wait = kind;
    // At game time 10, a wait of 2 seconds is due from 12. Other kinds of wait ignore this value.
    state->until = kind == WaitKind::SecondsRealtime ? s.realTime + seconds : s.gameTime + seconds;
    state->waitFrame = s.frame;
    state->waitFixedStep = s.fixedStep;
    state->waitPhase = s.phase;
    state->condition = condition;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : _routines) {
        // Destroying top is enough: awaited routines are objects inside their parent's frame and
        // go with it.
        if (state->top) state->top.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = _nextId++;
    state->owner = &owner;
    state->top = handle;
    state->leaf = handle;
    state->scheduler = this;
    // Must be set before the first Resume, since a wait without a state is never scheduled.
    handle.promise().state = state.get();
    ++owner._routineCount;
    // Refers to the heap object, so it stays valid after the move and when the vector grows.
    RoutineState& ref = *state;
    RoutineHandle started{ref.id};
    _routines.push_back(std::move(state));
    // Keep the state alive through the first run even if the routine ends at once.
    ++_passDepth;
    Resume(ref);
    --_passDepth;
    Compact();
    return started;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.wait = WaitKind::None;
    state.condition = {};
    state.running = true;
    state.leaf.resume();
    // Cleared before Finish, which would otherwise only mark the routine.
    state.running = false;
    if (state.top && state.top.done()) {
        if (std::exception_ptr error = state.top.promise().exception) {
            std::string ownerName = state.owner ? state.owner->GetGameObject().Name() : "?";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogError("Routine on \"" + ownerName + "\" failed: " + e.what());
            } catch (...) {
                Debug::LogError("Routine on \"" + ownerName + "\" failed with an unknown exception");
            }
        }
        Finish(state);
    } else if (state.finished) {
        // Stopped while it was running; now that it has suspended it can go.
        state.finished = false;
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    // A coroutine must not be destroyed while it executes. One that stops itself runs on to its
    // next suspension, where Resume finishes it.
    if (state.running) {
        state.finished = true;  // destroyed once it suspends
        return;
    }
    if (state.top) {
        Routine::Handle top = state.top;
        // Cleared before destroy, so a call back into Finish from a local's destructor finds no
        // frame to destroy again.
        state.top = nullptr;
        top.destroy();
    }
    if (state.owner) {
        --state.owner->_routineCount;
        state.owner = nullptr;
    }
    state.finished = true;
    if (_passDepth == 0) Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& state : _routines) {
        if (state->id == handle.id && !state->finished) {
            Finish(*state);
            // Finish may have compacted _routines, so the loop must not go on.
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner._routineCount == 0) return;
    // Keeps Finish from compacting the list while the index walks it.
    ++_passDepth;
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineState& state = *_routines[i];
        if (state.owner == &owner && !state.finished) Finish(state);
    }
    --_passDepth;
    if (_passDepth == 0) Compact();
}

bool RoutineScheduler::Due(const RoutineState& state) const {
    // Several physics steps can fall in one frame, so the fixed phase also compares the step
    // number.
    bool sameOccurrence = state.waitFrame == frame && state.waitPhase == phase &&
                          (phase != PhaseFixed || state.waitFixedStep == fixedStep);
    if (sameOccurrence) return false;
    switch (state.wait) {
        case WaitKind::Seconds: return phase == PhaseUpdate && gameTime >= state.until;
        case WaitKind::SecondsRealtime: return phase == PhaseUpdate && realTime >= state.until;
        // A wait begun in frame 5 outside any phase skips that frame's update and is due in frame
        // 6, whereas a zero-second wait could end in frame 5.
        case WaitKind::NextFrame: return phase == PhaseUpdate && frame > state.waitFrame;
        case WaitKind::FixedUpdate: return phase == PhaseFixed;
        case WaitKind::EndOfFrame: return phase == PhaseEndOfFrame;
        case WaitKind::Until: return phase == PhaseUpdate && state.condition && state.condition();
        case WaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::RunPhase(Phase current) {
    phase = current;
    ++_passDepth;
    // Routines started during the pass land beyond this count and are first checked in a later
    // one. Indexing survives the vector growing meanwhile.
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *_routines[i];
        if (state.finished || state.running) continue;
        bool due = false;
        try {
            due = Due(state);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine wait condition failed: ") + e.what());
            // A throwing condition ends only its own routine; the pass goes on.
            Finish(state);
            continue;
        }
        if (due) Resume(state);
    }
    --_passDepth;
    // Waits begun between passes record phase 0, which matches no pass, so the next fitting one
    // may complete them.
    phase = 0;
    Compact();
}

void RoutineScheduler::RunFixedStep() { RunPhase(PhaseFixed); }
void RoutineScheduler::RunUpdate() { RunPhase(PhaseUpdate); }
void RoutineScheduler::RunEndOfFrame() { RunPhase(PhaseEndOfFrame); }

void RoutineScheduler::Compact() {
    if (_passDepth != 0) return;
    // Keeps the order of the remaining entries, and with it the start order in which routines run.
    std::erase_if(_routines, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running; });
}

size_t RoutineScheduler::ActiveCount() const {
    // Leaves out stopped routines that still await compaction.
    return static_cast<size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
