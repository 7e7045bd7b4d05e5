#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UILabel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The pieces the screens are made of: one look for windows, texts and buttons.
namespace content::screens {

inline constexpr engine::Color WindowColor{0.94f, 0.97f, 1.0f, 1.0f};
inline constexpr engine::Color TitleColor{0.07f, 0.27f, 0.47f, 1.0f};
inline constexpr engine::Color TextColor{0.12f, 0.2f, 0.3f, 1.0f};
inline constexpr engine::Color AcceptColor{0.45f, 0.82f, 0.4f, 1.0f};
inline constexpr engine::Color DeclineColor{0.95f, 0.55f, 0.5f, 1.0f};
inline constexpr engine::Color NeutralColor{0.55f, 0.78f, 0.98f, 1.0f};

// The objects of a layout: a root covering its canvas, which carries the layout's component (the caller adds
// it), and a window in its middle with a title, shown and hidden by its ControllerAnimationShowHide.
struct LayoutFrame {
    engine::GameObject& root;
    engine::Transform& window;
};

// A white rounded box, drawn sliced with its border.
std::shared_ptr<const engine::Sprite> RoundedBox();
engine::Image::Border RoundedBoxBorder();

// A root screen-space canvas under `parent`, drawn by sortingOrder.
engine::Canvas& BuildScreenCanvas(engine::Transform& parent, const std::string& name, int sortingOrder);
LayoutFrame BuildLayoutFrame(engine::Transform& parent, const std::string& name, const std::string& title,
                             engine::Vector2 windowSize);
// A pop-up's window: a light rounded box of that size, in the middle of its parent.
engine::Image& AddWindow(engine::Transform& parent, engine::Vector2 size);
// A window's title along its top edge.
engine::UILabel& AddTitle(engine::Transform& window, const std::string& title, float windowWidth);
engine::UILabel& AddText(engine::Transform& parent, const std::string& name, const std::string& text,
                         const engine::Placement& placement, float fontSize = 44.0f);
engine::Button& AddButton(engine::Transform& parent, const std::string& name, const std::string& text,
                          const engine::Placement& placement, engine::Color color = NeutralColor);
// The "X" in the window's upper-right corner: the close tap of the open pop-ups.
engine::Button& AddPopUpCloseButton(engine::Transform& window);
// A full-screen tap area (an image of `color`, also when transparent) whose clicks the caller binds.
engine::Button& AddTapArea(engine::Transform& parent, const std::string& name, engine::Color color);

}  // namespace content::screens
