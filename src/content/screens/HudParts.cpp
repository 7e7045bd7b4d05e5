/*
 * Wraps the UI builder in small helpers, so that HUD boxes and labels share one look and callers
 * get the created object back for further wiring.
 */
#include "content/screens/HudParts.h"

#include "content/screens/ScreenParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content::hud {

engine::Image& AddBox(engine::Transform& parent, const std::string& name, const engine::Placement& placement,
                      engine::Color color) {
    engine::PanelDef def;
    def.name = name;
    def.placement = placement;
    def.color = color;
    def.sprite = screens::RoundedBox();
    def.type = engine::Image::Type::Sliced;
    // Sliced drawing needs the sprite's border: the corners keep their size while the middle
    // stretches, so one sprite serves both a 720 by 620 window and a 150 by 220 cell.
    def.border = screens::RoundedBoxBorder();
    // The box itself takes no taps; whatever must react to touch needs its own target.
    def.raycastTarget = false;
    return engine::UIBuilder::CreatePanel(parent, def);
}

engine::UILabel& AddHudText(engine::Transform& parent, const std::string& name, const std::string& text,
                            const engine::Placement& placement, float fontSize) {
    engine::LabelDef def;
    def.name = name;
    def.placement = placement;
    def.text = text;
    def.fontSize = fontSize;
    def.bold = true;
    engine::UILabel& label = engine::UIBuilder::CreateLabel(parent, def);
    label.SetOutlineWidth(3.0f);
    label.SetOutlineColor({0.02f, 0.08f, 0.16f, 1.0f});
    return label;
}

engine::GameObject& AddElement(engine::Transform& parent, const std::string& name,
                               const engine::Placement& placement) {
    return engine::UIBuilder::CreateElement(parent, name, placement).GetGameObject();
}

}  // namespace content::hud
