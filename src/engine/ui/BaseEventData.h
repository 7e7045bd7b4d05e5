#pragma once

namespace engine {

class EventSystem;

// What every event of the event system carries: the system that sent it and whether a handler has used it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : _eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    EventSystem* CurrentEventSystem() const { return _eventSystem; }
    bool Used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    EventSystem* _eventSystem;
    bool _used = false;
};

}  // namespace engine
