#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/banks/BankObjectType.h"
#include "core/banks/LinkBank.h"

namespace engine {
class Sprite;
}

// Sprites with their paths and asset identifiers; nothing reads it at run time.
class SpriteBank : public LinkBank {
public:
    static constexpr BankObjectType Kind = BankObjectType::Sprite;

    std::vector<std::shared_ptr<const engine::Sprite>> m_Sprites;
    std::vector<std::string> _path;
    std::vector<std::string> ObjectsGuid;
};
