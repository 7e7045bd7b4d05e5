/*
 * Keeps each object's local pose and parent links, and derives the world pose from them on demand.
 * Setters change only local values and call MarkDirty; readers call UpdateWorld, which refreshes
 * the cached matrix, z and angle from the topmost stale ancestor down. World setters convert their
 * argument into the parent's space and then use the local setters. SetParent ties the hierarchy to
 * the scenes, since an object without a parent is listed in its scene's roots instead of a
 * parent's children.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Only the local pose is copied. The parent, children and cache keep their default initializers,
// so the copy starts unlinked and computes its world pose on first read.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkDirty();
}

// Walks the whole subtree even where it is already dirty, because _hasChanged may have been
// cleared since. UpdateWorld relies on this: a clean transform must have only clean ancestors.
void Transform::MarkDirty() {
    _hasChanged = true;
    _worldDirty = true;
    for (Transform* child : _children) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!_worldDirty) return;
    float localAngle = _localRotation.AngleAroundZ();
    Matrix2D local = Matrix2D::Trs({_localPosition.x, _localPosition.y}, localAngle * Mathf::Deg2Rad,
                                   {_localScale.x, _localScale.y});
    if (_parent) {
        _parent->UpdateWorld();
        // With a parent at (10, 0) turned 90 degrees, a child at local (2, 0) lands at world (10,
        // 2).
        _world = _parent->_world * local;
        _worldZ = _parent->_worldZ + _localPosition.z;
        _worldAngle = _parent->_worldAngle + localAngle;
    } else {
        _world = local;
        _worldZ = _localPosition.z;
        _worldAngle = localAngle;
    }
    _worldDirty = false;
}

const Matrix2D& Transform::WorldMatrix() const {
    UpdateWorld();
    return _world;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return {_world.tx, _world.ty, _worldZ};
}

void Transform::SetPosition(Vector3 position) {
    if (!_parent) {
        SetLocalPosition(position);
        return;
    }
    // The parent's cached fields are read directly below, so they must be brought up to date
    // first.
    _parent->UpdateWorld();
    Vector2 local = _parent->_world.Inverse().MultiplyPoint({position.x, position.y});
    // Under an unrotated, unscaled parent at (10, 0, 2), world (13, 4, 5) becomes local (3, 4, 3).
    SetLocalPosition({local.x, local.y, position.z - _parent->_worldZ});
}

float Transform::WorldAngle() const {
    UpdateWorld();
    return _worldAngle;
}

void Transform::SetRotation(Quaternion rotation) {
    float parentAngle = _parent ? _parent->WorldAngle() : 0.0f;
    SetLocalRotation(Quaternion::AngleZ(rotation.AngleAroundZ() - parentAngle));
}

// Multiplies scales axis by axis up the chain and ignores rotation, so it does not describe the
// skew that a rotated child gets from an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent) scale = Vector3::Scale(scale, p->_localScale);
    return scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    UpdateWorld();
    Vector2 p = _world.MultiplyPoint({local.x, local.y});
    // Depth is only offset, never scaled, in line with how _worldZ adds up.
    return {p.x, p.y, _worldZ + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    UpdateWorld();
    Vector2 p = _world.Inverse().MultiplyPoint({world.x, world.y});
    return {p.x, p.y, world.z - _worldZ};
}

// Applies rotation alone, so length is kept: at a world angle of 90 degrees, (1, 0) becomes (0,
// 1).
Vector2 Transform::TransformDirection(Vector2 local) const {
    float angle = WorldAngle() * Mathf::Deg2Rad;
    float c = std::cos(angle), s = std::sin(angle);
    return {c * local.x - s * local.y, s * local.x + c * local.y};
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// The walk starts at this transform, so it counts as its own child; SetParent thereby also refuses
// to parent an object to itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &other) return true;
    }
    return false;
}

// Needs the old _parent and the old scene to find the right list, and leaves _parent set, so
// callers unlink first and then assign the new parent.
void Transform::RemoveFromParentList() {
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else if (Scene* scene = GetGameObject().GetScene()) {
        scene->RemoveRoot(GetGameObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject& object = GetGameObject();
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("SetParent: \"" + parent->GetGameObject().Name() + "\" is a descendant of \"" +
                        object.Name() + "\"; the hierarchy was left unchanged");
        return;
    }
    // Taken before unlinking, while the old parent chain still defines the world pose.
    Vector3 worldPosition = Position();
    float worldAngle = WorldAngle();
    Vector3 worldScale = LossyScale();

    RemoveFromParentList();
    _parent = parent;
    Scene* targetScene = parent ? parent->GetGameObject().GetScene() : object.GetScene();
    if (targetScene != object.GetScene()) object.GetScene()->TransferSubtree(object, *targetScene);
    if (parent) {
        parent->_children.push_back(this);
    } else {
        targetScene->AddRoot(object);
    }

    if (worldPositionStays) {
        MarkDirty();
        SetPosition(worldPosition);
        SetRotation(Quaternion::AngleZ(worldAngle));
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // A zero parent scale cannot be divided out, so the world value is used as it is: world
        // (2, 2, 2) under parent (4, 1, 0) gives local (0.5, 2, 2).
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    } else {
        // The local values stay, but under a new parent they give a different world pose.
        MarkDirty();
    }
    object.RefreshActiveState();
}

size_t Transform::SiblingCount() const {
    if (_parent) return _parent->_children.size();
    const Scene* scene = GetGameObject().GetScene();
    return scene ? scene->RootObjects().size() : 1;
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const Scene* scene = GetGameObject().GetScene();
    if (!scene) return 0;
    auto& roots = scene->RootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        // Erasing before clamping makes index the final position. In [A, B, C], moving A to 2
        // leaves [B, C], then gives [B, C, A]; 99 ends the same and -1 means first.
        list.erase(it);
        size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (_parent) {
        move(_parent->_children, this);
    } else if (Scene* scene = GetGameObject().GetScene()) {
        move(scene->_roots, &GetGameObject());
    }
}

// Matches one path part per level and backtracks: for "Arm/Hand", if the first child named Arm has
// no Hand, the next Arm is tried.
Transform* Transform::Find(std::string_view name) const {
    size_t slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetGameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases the child from _children.
    std::vector<Transform*> children = _children;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
