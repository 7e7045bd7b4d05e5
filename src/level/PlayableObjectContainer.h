#pragma once

#include <memory>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/PoolManagerDataContainer.h"

// One registered object of the pool: the object, its registry entry, and the objects it belongs with (its
// parent and its children, links kept here only, not in the scene hierarchy). Links are weak: a relative
// destroyed by trimming drops out of them. Written only by the registry.
class PlayableObjectContainer : public std::enable_shared_from_this<PlayableObjectContainer> {
public:
    // Makes the entry for the object; the children are linked (each once) and the parent set.
    PlayableObjectContainer(engine::GameObject& playableGameObject, PrefabName objectId,
                            const std::shared_ptr<PlayableObjectContainer>& parent = nullptr,
                            const std::vector<std::shared_ptr<PlayableObjectContainer>>& childs = {});

    engine::GameObject* PlayableGameObject() const { return _playableGameObject.Get(); }
    PoolManagerDataContainer& DataContainer() const { return *_dataContainer; }
    std::shared_ptr<PlayableObjectContainer> Parent() const { return _parent.lock(); }
    bool HasLinkParent() const { return _hasLinkParent; }
    // The children still registered, in link order.
    std::vector<std::shared_ptr<PlayableObjectContainer>> ChildLinks() const;
    bool HasLinksChild() const { return _hasLinksChild; }
    bool IsActiveOnScene() const { return _dataContainer->IsActiveOnScene(); }

    void AddLinkParent(const std::shared_ptr<PlayableObjectContainer>& parent);
    void RemoveLinkParent();
    // Each child is added once.
    void AddLinkChild(const std::vector<std::shared_ptr<PlayableObjectContainer>>& childs);
    void RemoveLinkChild(const std::shared_ptr<PlayableObjectContainer>& child);
    void RemoveLinkChild(int index);
    void RessetParent() { RemoveLinkParent(); }
    void RessedChildren();
    void RessetAllRelativesLinks();
    void ChangeActiveStatus(bool newStatus) { _dataContainer->ChangeActiveStatus(newStatus); }
    // The object's scene parent (keeping its world pose).
    void SetHolder(engine::Transform* holder);

private:
    bool HasChild(const PlayableObjectContainer& child) const;

    engine::Ref<engine::GameObject> _playableGameObject;
    std::unique_ptr<PoolManagerDataContainer> _dataContainer;
    std::weak_ptr<PlayableObjectContainer> _parent;
    bool _hasLinkParent = false;
    std::vector<std::weak_ptr<PlayableObjectContainer>> _childLinks;
    bool _hasLinksChild = true;
};
