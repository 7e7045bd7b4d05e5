#pragma once

#include <cstdint>

// Marker of the objects that take part in the readiness registry (IReadyToUseExtention). Each object has a
// readiness identity of its own that is never reused, also not by a later object at the same address, and
// a copy is a new participant. The registry forgets an object's flag and waiting actions when it is
// destroyed.
class IReadyToUse {
public:
    virtual ~IReadyToUse();

    uint64_t ReadyToUseId() const { return _readyToUseId; }

protected:
    IReadyToUse();
    IReadyToUse(const IReadyToUse& other);
    IReadyToUse& operator=(const IReadyToUse& other);

private:
    uint64_t _readyToUseId;
};
