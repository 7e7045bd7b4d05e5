#pragma once

class HomeScreen;

namespace engine {
class Transform;
}

namespace content {

// The home screen of the main view under the back layouts' canvas: a wide sea background in a horizontal
// scroll view (sized to its reference aspect), a blur layer, the black band above the safe area and the safe area's
// top place. The menu is drawn over it on a canvas of its own.
HomeScreen& BuildHomeScreen(engine::Transform& backLayouts);

}  // namespace content
