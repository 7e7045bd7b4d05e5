#pragma once

#include <string>

#include "engine/scene/Component.h"

// Loads a scene by name at once (bound to a page's button).
class MenuManager : public engine::Component {
public:
    void LoadScene(const std::string& sceneName);
};
