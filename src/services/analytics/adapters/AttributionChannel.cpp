/*
 * Hands attribution changes from the thread that posts them to one waiting reader, with a mutex
 * over the queue and the completion. The reader waits on NextChange, then empties the queue with
 * TakeAll.
 */
#include "services/analytics/adapters/AttributionChannel.h"

namespace OrvModules::Analytics {

void AttributionChannel::Post(const ServiceClients::AdjustAttribution& attribution) {
    std::lock_guard lock(_mutex);
    _waiting.push_back(attribution);
    if (m_attributionChangedCompletion) m_attributionChangedCompletion->TrySetResult();
}

engine::Task<> AttributionChannel::NextChange() {
    std::lock_guard lock(_mutex);
    // A change posted before the wait began completes it at once; otherwise the reader would sleep
    // until the next Post.
    if (!_waiting.empty()) return engine::Task<>::Completed();
    m_attributionChangedCompletion.emplace();
    return m_attributionChangedCompletion->GetTask();
}

std::vector<ServiceClients::AdjustAttribution> AttributionChannel::TakeAll() {
    std::lock_guard lock(_mutex);
    std::vector<ServiceClients::AdjustAttribution> taken(_waiting.begin(), _waiting.end());
    _waiting.clear();
    return taken;
}

}  // namespace OrvModules::Analytics
