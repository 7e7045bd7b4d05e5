#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset, optionally with rounded corners of EdgeRadius (which grows it).
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : _size(size) {}
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(ColliderShapes& shapes) const override;

private:
    Vector2 _size{1.0f, 1.0f};
    float _edgeRadius = 0.0f;
};

}  // namespace engine
