#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace engine {

void PointerEventData::SetPointerPress(GameObject* object) {
    // The press being replaced becomes the last one, so a second press on it counts as a double click.
    if (_pointerPress.Get() != object && _pointerPress.Get() != nullptr) _lastPress = _pointerPress;
    _pointerPress = object;
}

std::vector<GameObject*> PointerEventData::Hovered() const {
    std::vector<GameObject*> result;
    for (const Ref<GameObject>& ref : _hovered)
        if (GameObject* object = ref.Get()) result.push_back(object);
    return result;
}

void PointerEventData::RemoveHovered(GameObject& object) {
    std::erase_if(_hovered, [&](const Ref<GameObject>& ref) { return ref.Get() == &object || !ref; });
}

}  // namespace engine
