#pragma once

#include <memory>
#include <vector>

#include "core/banks/BankObjectType.h"
#include "core/banks/LinkBank.h"

namespace engine {
class Texture;
}

// Textures; nothing reads it at run time.
class TextureBank : public LinkBank {
public:
    static constexpr BankObjectType Kind = BankObjectType::Texture;

    std::vector<std::shared_ptr<const engine::Texture>> m_Textures;
};
