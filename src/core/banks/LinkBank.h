#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Base of the asset banks: components holding editor-filled lists of assets that never change at run time.
// The lists are public members, as content fills them in.
class LinkBank : public engine::Component {
public:
    // The asset folder.
    std::string m_PathFolder;

    // Does nothing in every bank; the level downloader calls it on the level bank.
    virtual void Refresh(const std::vector<std::string>& /*objectsGUID*/) {}
};
