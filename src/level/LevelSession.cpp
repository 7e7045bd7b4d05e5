/*
 * Holds one process-wide reader, which SetSource replaces and Now calls.
 */
#include "level/LevelSession.h"

namespace {

// A function-local static is built on first use, whatever the start-up order.
std::function<LevelSession()>& Source() {
    static std::function<LevelSession()> source;
    return source;
}

}  // namespace

void LevelSession::SetSource(std::function<LevelSession()> source) {
    Source() = std::move(source);
}

LevelSession LevelSession::Now() {
    const auto& source = Source();
    return source ? source() : LevelSession{};
}
