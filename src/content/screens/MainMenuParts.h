#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIBuilder.h"

// The looks of the main view's pieces, shared by its builders.
namespace content::menu {

inline constexpr engine::Color Gold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr engine::Color Locked{0.55f, 0.62f, 0.7f, 1.0f};
inline constexpr engine::Color BarColor{0.05f, 0.2f, 0.38f, 0.92f};
inline constexpr engine::Color PanelColor{0.04f, 0.16f, 0.32f, 0.8f};

// An image of `color`, with `sprite` when given (a rounded box otherwise); it lets taps through unless
// `raycastTarget`.
engine::Image& AddImage(engine::Transform& parent, const std::string& name,
                        const engine::Placement& placement, engine::Color color,
                        std::shared_ptr<const engine::Sprite> sprite = nullptr, bool raycastTarget = false);
// A white label (rich text allowed).
engine::UILabel& AddLabel(engine::Transform& parent, const std::string& name, const std::string& text,
                          const engine::Placement& placement, float fontSize = 48.0f, bool bold = false);
// A shaded disc.
std::shared_ptr<const engine::Sprite> Disc(engine::Color color);

}  // namespace content::menu
