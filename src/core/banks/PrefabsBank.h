/*
 * Pairs a list of game-object references with a compile-time kind tag, which can be read from the
 * bank type without an instance.
 */
#pragma once

#include <vector>

#include "core/banks/BankObjectType.h"
#include "core/banks/LinkBank.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Scene-object templates (the ground pieces).
class PrefabsBank : public LinkBank {
public:
    static constexpr BankObjectType Kind = BankObjectType::Prefab;

    std::vector<engine::Ref<engine::GameObject>> m_Prefabs;
};
