/*
 * Awake settles which instance is shared: a live one already stored wins, otherwise the caller
 * registers itself.
 */
#include "tools/JsonTestSave.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void JsonTestSave::Awake() {
    if (JsonTestSave* first = _instance.Get(); first != nullptr && first != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(GetGameObject());
}
