#include "core/singleton/IReadyToUseExtention.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace {

struct Entry {
    bool ready = false;
    std::deque<IReadyToUseExtention::Action> waiting;
};

// Lives for the whole run; never destroyed, so objects that outlive static destruction can still forget
// themselves.
std::unordered_map<uint64_t, Entry>& Entries() {
    static auto* entries = new std::unordered_map<uint64_t, Entry>();
    return *entries;
}

Entry& Register(const IReadyToUse& instance) {
    return Entries()[instance.ReadyToUseId()];
}

}  // namespace

bool IReadyToUseExtention::IsReadyToUse(const IReadyToUse& rdyToUseInstance) {
    return Register(rdyToUseInstance).ready;
}

void IReadyToUseExtention::CallIfOrWhenIsReadyToUse(const IReadyToUse& rdyToUseInstance, Action action) {
    Entry& entry = Register(rdyToUseInstance);
    if (entry.ready) {
        action();
        return;
    }
    if (std::find(entry.waiting.begin(), entry.waiting.end(), action) != entry.waiting.end()) return;
    entry.waiting.push_back(std::move(action));
}

void IReadyToUseExtention::ChangeReadyToUseStatus(const IReadyToUse& rdyToUseInstance, bool newStatus) {
    const uint64_t id = rdyToUseInstance.ReadyToUseId();
    Register(rdyToUseInstance).ready = newStatus;
    if (!newStatus) return;
    // Look the entry up afresh for every action: an action may queue, change flags or destroy the object.
    for (;;) {
        auto found = Entries().find(id);
        if (found == Entries().end() || !found->second.ready || found->second.waiting.empty()) return;
        Action next = std::move(found->second.waiting.front());
        found->second.waiting.pop_front();
        next();
    }
}

void IReadyToUseExtention::Forget(const IReadyToUse& rdyToUseInstance) {
    Entries().erase(rdyToUseInstance.ReadyToUseId());
}
