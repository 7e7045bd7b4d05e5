#pragma once

#include <span>

#include "engine/physics/ContactPoint2D.h"

class b2Body;

namespace engine {

class Collider2D;

// Reads where a body's colliders (or one of them) touch others after the last step: one entry per contact
// point, triggers left out, ordered by the touched collider's creation and then by point.
class ContactReader {
public:
    // Writes at most contacts.size() entries and returns how many; the rest of the buffer is left alone.
    static int Read(b2Body& body, const Collider2D* only, std::span<ContactPoint2D> contacts);
};

}  // namespace engine
