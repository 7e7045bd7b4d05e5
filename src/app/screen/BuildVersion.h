#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

// Shows "Version: " and the application's version, once, when created.
class BuildVersion final : public engine::Component {
public:
    BuildVersion() = default;
    explicit BuildVersion(engine::Ref<engine::UILabel> text) : _text(std::move(text)) {}

    void Awake() override;

private:
    engine::Ref<engine::UILabel> _text;
};
