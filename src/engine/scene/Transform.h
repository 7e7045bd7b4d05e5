#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Matrix2D.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale of an object, and its place in the hierarchy. The world pose is computed
// lazily from the parents (2D: rotation about z; z positions add up along the chain). The parent owns the
// order of its children.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return Quaternion::AngleZ(WorldAngle()); }
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    // World rotation about z in degrees.
    float WorldAngle() const;
    Vector3 LossyScale() const;

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(float zDegrees) { SetLocalRotation(Quaternion::AngleZ(_localRotation.AngleAroundZ() + zDegrees)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;
    const Matrix2D& WorldMatrix() const;

    Transform* Parent() const { return _parent; }
    Transform& Root();
    // Re-parents this object (null: to the scene's root). With worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Transform& GetChild(size_t index) const { return *_children.at(index); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& other) const;
    void DetachChildren();

    // Set whenever the world pose changes (own or an ancestor's); whoever mirrors the pose clears it.
    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed) { _hasChanged = changed; }

    Transform() = default;
    Transform(const Transform& other);

private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectFactory;

    void MarkDirty();
    void UpdateWorld() const;
    size_t SiblingCount() const;
    void RemoveFromParentList();

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    bool _hasChanged = true;
    mutable bool _worldDirty = true;
    mutable Matrix2D _world;
    mutable float _worldZ = 0.0f;
    mutable float _worldAngle = 0.0f;
};

}  // namespace engine
