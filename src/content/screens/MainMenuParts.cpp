/*
 * Fills the engine's definition structs and passes them to UIBuilder or SpriteFactory, so that the
 * menu's builders get images, labels and discs of one look from a single call.
 */
#include "content/screens/MainMenuParts.h"

#include "content/screens/ScreenParts.h"
#include "engine/render/SpriteFactory.h"

namespace content::menu {

engine::Image& AddImage(engine::Transform& parent, const std::string& name,
                        const engine::Placement& placement, engine::Color color,
                        std::shared_ptr<const engine::Sprite> sprite, bool raycastTarget) {
    engine::PanelDef def;
    def.name = name;
    def.placement = placement;
    def.color = color;
    // A given sprite keeps the definition's default image type. The rounded box needs the sliced
    // type and its border, because otherwise its corners would be distorted when the image is
    // stretched to a wide panel.
    if (sprite) {
        def.sprite = std::move(sprite);
    } else {
        def.sprite = screens::RoundedBox();
        def.type = engine::Image::Type::Sliced;
        def.border = screens::RoundedBoxBorder();
    }
    def.raycastTarget = raycastTarget;
    return engine::UIBuilder::CreatePanel(parent, def);
}

engine::UILabel& AddLabel(engine::Transform& parent, const std::string& name, const std::string& text,
                          const engine::Placement& placement, float fontSize, bool bold) {
    engine::LabelDef def;
    def.name = name;
    def.placement = placement;
    def.text = text;
    def.fontSize = fontSize;
    def.bold = bold;
    return engine::UIBuilder::CreateLabel(parent, def);
}

std::shared_ptr<const engine::Sprite> Disc(engine::Color color) {
    engine::DiscSpec spec;
    spec.color = color;
    spec.shading = 0.3f;
    return engine::SpriteFactory::Disc(spec);
}

}  // namespace content::menu
