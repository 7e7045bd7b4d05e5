#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/LevelJsonData.h"

// A test holder of one level record that survives scene loads: the first instance is the shared one, and
// the object of any later instance is destroyed. Nothing reads the record.
class JsonTestSave : public engine::Component {
public:
    static JsonTestSave* Instance() { return _instance.Get(); }

    void Awake() override;

    LevelJsonData::Level level;

private:
    static inline engine::Ref<JsonTestSave> _instance;
};
