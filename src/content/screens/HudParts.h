#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// Pieces the HUD builders share.
namespace content::hud {

inline constexpr engine::Color BarColor{0.03f, 0.16f, 0.3f, 0.85f};
inline constexpr engine::Color BoxColor{0.08f, 0.3f, 0.5f, 1.0f};
inline constexpr engine::Color GreenColor{0.3f, 0.72f, 0.35f, 1.0f};
inline constexpr engine::Color RedColor{0.86f, 0.3f, 0.28f, 1.0f};
inline constexpr engine::Color GoldColor{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr engine::Color DimStarColor{0.45f, 0.52f, 0.6f, 1.0f};

// A rounded box of `color`.
engine::Image& AddBox(engine::Transform& parent, const std::string& name, const engine::Placement& placement,
                      engine::Color color);
// A white label with a dark outline.
engine::UILabel& AddHudText(engine::Transform& parent, const std::string& name, const std::string& text,
                            const engine::Placement& placement, float fontSize);
// An empty element.
engine::GameObject& AddElement(engine::Transform& parent, const std::string& name,
                               const engine::Placement& placement);

}  // namespace content::hud
