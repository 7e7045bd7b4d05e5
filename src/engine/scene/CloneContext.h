#pragma once

#include <unordered_map>
#include <unordered_set>

namespace engine {

class Object;
class RefBase;

// Active while Instantiate copies a tree: records every Ref copied into the new components and, at the end,
// redirects those whose target was cloned to the clone (so a template's internal references point inside the
// copy, as editors expect). Refs destroyed before the end unregister themselves.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Active();

    void MapClone(const Object& original, const Object& clone) { _clones[&original] = &clone; }
    void Track(RefBase& ref) { _tracked.insert(&ref); }
    void Untrack(RefBase& ref) { _tracked.erase(&ref); }
    // Redirects tracked refs to clones; ends tracking.
    void Resolve();

private:
    CloneContext* _previous;
    std::unordered_map<const Object*, const Object*> _clones;
    std::unordered_set<RefBase*> _tracked;
};

}  // namespace engine
