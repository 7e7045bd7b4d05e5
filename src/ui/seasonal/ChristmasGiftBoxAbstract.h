#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Base of the gift box's parts: showing and hiding its pieces.
class ChristmasGiftBoxAbstract : public engine::Component {
public:
    virtual void EnableObject(engine::GameObject* object) {
        if (object != nullptr) object->SetActive(true);
    }
    virtual void DisableObject(engine::GameObject* object) {
        if (object != nullptr) object->SetActive(false);
    }

protected:
    ChristmasGiftBoxAbstract() = default;
    ChristmasGiftBoxAbstract(const ChristmasGiftBoxAbstract&) = default;
};
