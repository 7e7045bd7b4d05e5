#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "services/clients/AdjustTypes.h"

namespace ServiceClients {

// Our stand-in for the attribution service's client library: the component its set-up places on a scene
// object, and the library's static calls. It keeps the newest of what it was sent and logs it, sending
// nothing anywhere. Main thread only; the attribution delegate it hands out may be called on any thread, as
// the library's own threads would.
class Adjust final : public engine::Component {
public:
    struct TrackedEvent {
        AdjustEvent event;
        // Whether the client had been started when the event came; before that the library drops events.
        bool accepted;
    };
    struct ClientState {
        std::optional<AdjustConfig> config;
        std::vector<TrackedEvent> events;
    };

    static void start(const AdjustConfig& config);
    static void trackEvent(const AdjustEvent& adjustEvent);

    // The delegate the client was started with (empty when none), to report an attribution change the way
    // the library does, from whatever thread.
    static AdjustConfig::AttributionChanged AttributionCallback();
    // Reports an attribution change on this thread; false when there is no delegate.
    static bool ReportAttributionChanged(const AdjustAttribution& attribution);

    static const ClientState& State();
};

}  // namespace ServiceClients
