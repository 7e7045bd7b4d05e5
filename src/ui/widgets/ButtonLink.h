#pragma once

#include <string>

#include "engine/scene/Component.h"

// A button that opens a web address (bound to its click in the scene).
class ButtonLink : public engine::Component {
public:
    // Opens the address through the platform; a refused address is logged there.
    void OpenLink();

    const std::string& Link() const { return _link; }
    void SetLink(std::string link) { _link = std::move(link); }

private:
    std::string _link;
};
