#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A disc around the offset. The radius read back is the one set; in the world it is scaled by the larger of
// the transform's two scales.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : _radius(radius) {}
    CircleCollider2D(const CircleCollider2D&) = default;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ColliderShapes& shapes) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
