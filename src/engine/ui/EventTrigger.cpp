#include "engine/ui/EventTrigger.h"

namespace engine {

UIEvent<PointerEventData&>& EventTrigger::EntryFor(EventTriggerType type) {
    for (Entry& entry : _triggers)
        if (entry.eventID == type) return entry.callback;
    _triggers.push_back({type, {}});
    return _triggers.back().callback;
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
    // By index: a listener may add entries. An event whose entry moves meanwhile stops (see UIEvent).
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (_triggers[i].eventID != type) continue;
        _triggers[i].callback.Invoke(eventData);
    }
}

}  // namespace engine
