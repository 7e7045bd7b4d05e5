/*
 * Keeps the family links of pooled objects as weak pointers, so a link never keeps a relative
 * alive. Each end is written separately: adding a child here does not set that child's parent, so
 * a caller who wants both directions must make both calls. The flags beside the links change with
 * these calls, not when a relative expires.
 */
#include "level/PlayableObjectContainer.h"

#include <algorithm>

PlayableObjectContainer::PlayableObjectContainer(
    engine::GameObject& playableGameObject, PrefabName objectId,
    const std::shared_ptr<PlayableObjectContainer>& parent,
    const std::vector<std::shared_ptr<PlayableObjectContainer>>& childs)
    : _playableGameObject(&playableGameObject),
      _dataContainer(std::make_unique<PoolManagerDataContainer>(playableGameObject, objectId)) {
    AddLinkChild(childs);
    if (parent != nullptr) AddLinkParent(parent);
}

std::vector<std::shared_ptr<PlayableObjectContainer>> PlayableObjectContainer::ChildLinks() const {
    std::vector<std::shared_ptr<PlayableObjectContainer>> children;
    for (const auto& link : _childLinks) {
        // Expired links are skipped but not erased, so the result can be shorter than the stored
        // list.
        if (auto child = link.lock()) children.push_back(std::move(child));
    }
    return children;
}

void PlayableObjectContainer::AddLinkParent(const std::shared_ptr<PlayableObjectContainer>& parent) {
    _parent = parent;
    _hasLinkParent = parent != nullptr;
}

void PlayableObjectContainer::RemoveLinkParent() {
    _parent.reset();
    _hasLinkParent = false;
}

bool PlayableObjectContainer::HasChild(const PlayableObjectContainer& child) const {
    // An expired link locks to null and so never equals the address of a living child.
    return std::any_of(_childLinks.begin(), _childLinks.end(),
                       [&](const auto& link) { return link.lock().get() == &child; });
}

void PlayableObjectContainer::AddLinkChild(
    const std::vector<std::shared_ptr<PlayableObjectContainer>>& childs) {
    for (const auto& child : childs) {
        // The test runs after each insertion, so repeats within the given list are dropped too: A,
        // A, B links A and B.
        if (child != nullptr && !HasChild(*child)) _childLinks.push_back(child);
    }
    _hasLinksChild = true;
}

void PlayableObjectContainer::RemoveLinkChild(const std::shared_ptr<PlayableObjectContainer>& child) {
    // Expired links lock to null, so a null argument erases exactly those.
    std::erase_if(_childLinks, [&](const auto& link) { return link.lock() == child; });
    if (_childLinks.empty()) _hasLinksChild = false;
}

void PlayableObjectContainer::RemoveLinkChild(int index) {
    // An index out of range erases nothing. After a removal the later links move down by one.
    if (index >= 0 && index < static_cast<int>(_childLinks.size()))
        _childLinks.erase(_childLinks.begin() + index);
    if (_childLinks.empty()) _hasLinksChild = false;
}

void PlayableObjectContainer::RessedChildren() {
    _childLinks.clear();
}

void PlayableObjectContainer::RessetAllRelativesLinks() {
    RemoveLinkParent();
    RessedChildren();
}

void PlayableObjectContainer::SetHolder(engine::Transform* holder) {
    if (engine::GameObject* object = _playableGameObject.Get()) object->GetTransform().SetParent(holder);
}
