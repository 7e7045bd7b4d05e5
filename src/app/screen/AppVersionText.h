#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

// Shows the application's version after a prefix, each time it is enabled.
class AppVersionText final : public engine::Component {
public:
    AppVersionText() = default;
    explicit AppVersionText(engine::Ref<engine::UILabel> textMeshPro,
                            std::string prefixMessage = "App version: ")
        : _textMeshPro(std::move(textMeshPro)), _prefixMessage(std::move(prefixMessage)) {}

    void OnEnable() override;

private:
    engine::Ref<engine::UILabel> _textMeshPro;
    std::string _prefixMessage = "App version: ";
};
