/*
 * Gives each object, copies included, a fresh id from one shared counter, and drops its registry
 * entry on destruction.
 */
#include "core/singleton/IReadyToUse.h"

#include <atomic>

#include "core/singleton/IReadyToUseExtention.h"

namespace {

uint64_t NextReadyToUseId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

IReadyToUse::IReadyToUse() : _readyToUseId(NextReadyToUseId()) {}

IReadyToUse::IReadyToUse(const IReadyToUse& /*other*/) : _readyToUseId(NextReadyToUseId()) {}

// The target keeps its own id, and with it its flag and waiting actions.
IReadyToUse& IReadyToUse::operator=(const IReadyToUse& /*other*/) {
    return *this;
}

IReadyToUse::~IReadyToUse() {
    IReadyToUseExtention::Forget(*this);
}
