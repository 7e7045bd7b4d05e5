#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputField;
class Image;
}  // namespace engine

class SettingsEditor;

// One row of the level settings editor: an input field, a mark (check above 0, cross otherwise) and the kind
// it edits. Edit passes a typed value to the editor; Show displays a loaded one in the field's placeholder.
// Text that is not a decimal number is refused with a logged error, an empty text is ignored.
class SettingsRowAbstract : public engine::Component {
public:
    void Awake() override;

    int Value() const { return _value; }
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    // Editor-set.
    engine::Ref<engine::Image> mark;
    engine::Ref<engine::InputField> inputField;
    std::shared_ptr<const engine::Sprite> checkMark;
    std::shared_ptr<const engine::Sprite> crosMark;
    engine::Ref<SettingsEditor> settingsEditor;

protected:
    bool Edit(std::string_view text);
    bool Show(std::string_view text);

    // What the placeholder shows after the value.
    virtual std::string PlaceholderSuffix() const { return ""; }
    virtual bool ResizesMark() const { return false; }
    virtual void Apply(SettingsEditor& editor) const = 0;

    int _value = 0;
    std::string _id;

private:
    bool Take(std::string_view text);
};
