#pragma once

#include <memory>
#include <vector>

#include "core/banks/BankObjectType.h"
#include "core/banks/LinkBank.h"

namespace engine {
class AudioClip;
}

// Audio clips; nothing reads it at run time.
class AudioClipsBank : public LinkBank {
public:
    static constexpr BankObjectType Kind = BankObjectType::Audio;

    std::vector<std::shared_ptr<const engine::AudioClip>> m_AudioClips;
};
