/*
 * Walks a body's Box2D contact list, turns fixtures back into colliders through the physics
 * system's handles, and collects one entry per manifold point. Everything is gathered and sorted
 * before the caller's buffer is filled, so a short buffer gets the first entries in that order,
 * not whichever Box2D listed first.
 */
#include "engine/physics/ContactReader.h"

#include <algorithm>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DSystem.h"

namespace engine {

int ContactReader::Read(b2Body& body, const Collider2D* only, std::span<ContactPoint2D> contacts) {
    struct Found {
        uint64_t touchedId, ownId;
        int point;
        ContactPoint2D contact;
    };
    Physics2DSystem* system = Physics2DSystem::Find();
    if (!system || contacts.empty()) return 0;
    std::vector<Found> found;
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // The list also holds pairs whose bounding boxes overlap while their shapes do not touch.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        // The body can be on either side of a contact, so the side is worked out for each one.
        bool ownIsA = fa->GetBody() == &body;
        Collider2D* own = system->ColliderByHandle((ownIsA ? fa : fb)->GetUserData().pointer);
        Collider2D* touched = system->ColliderByHandle((ownIsA ? fb : fa)->GetUserData().pointer);
        // A handle that no longer resolves gives null, and that contact is left out.
        if (!own || !touched || (only && own != only)) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B; ours from the touched collider to the own one.
        Vector2 normal = FromB2(ownIsA ? -manifold.normal : manifold.normal);
        // The world manifold's arrays have a fixed size; only the first pointCount entries are
        // filled.
        int points = contact->GetManifold()->pointCount;
        for (int i = 0; i < points; ++i) {
            found.push_back({touched->GetInstanceID(), own->GetInstanceID(), i,
                             ContactPoint2D(*touched, *own, FromB2(manifold.points[i]), normal,
                                            manifold.separations[i])});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.touchedId != b.touchedId) return a.touchedId < b.touchedId;
        if (a.ownId != b.ownId) return a.ownId < b.ownId;
        return a.point < b.point;
    });
    size_t count = std::min(found.size(), contacts.size());
    for (size_t i = 0; i < count; ++i) contacts[i] = found[i].contact;
    return static_cast<int>(count);
}

}  // namespace engine
