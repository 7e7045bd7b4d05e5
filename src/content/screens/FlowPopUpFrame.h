#pragma once

#include <string>
#include <utility>

#include "content/screens/ScreenParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIBuilder.h"

// The frame of the level-flow and shop pop-ups: one window size, a text and buttons in the lower part.
namespace content::flow {

inline constexpr engine::Vector2 WindowSize{900.0f, 1000.0f};

inline engine::Placement Body() {
    return engine::Placement::At({0.0f, 60.0f}, {WindowSize.x - 120.0f, 420.0f});
}

// A button in the window's lower part, `x` units right of its middle and `y` above its bottom.
inline engine::Placement LowerButton(float x, float y = 90.0f) {
    return engine::Placement::At({x, y}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
}

// A pop-up with its component (built with `args`), a text and the close button.
template <class PopUp, class... Args>
std::pair<PopUp&, engine::Transform&> BuildPopUp(engine::Transform& parent, const std::string& name,
                                                 const std::string& title, const std::string& text,
                                                 Args&&... args) {
    screens::LayoutFrame frame = screens::BuildLayoutFrame(parent, name, title, WindowSize);
    auto& popUp = frame.root.AddComponent<PopUp>(std::forward<Args>(args)...);
    screens::AddText(frame.window, "Text", text, Body());
    screens::AddPopUpCloseButton(frame.window);
    return {popUp, frame.window};
}

// A button that calls `first` and then hides the pop-up: a follow-up runs only once its pop-up is gone.
template <class PopUp, class Method>
engine::Button& AddButtonThenHide(engine::Transform& window, PopUp& popUp, const std::string& name,
                                  const std::string& text, const engine::Placement& placement, Method first,
                                  engine::Color color = screens::AcceptColor) {
    engine::Button& button = screens::AddButton(window, name, text, placement, color);
    button.OnClick().AddListener(popUp, first);
    button.OnClick().AddListener(popUp, &PopUp::HideLayout);
    return button;
}

}  // namespace content::flow
