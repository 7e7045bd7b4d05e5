#pragma once

#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace content {

// The information page's pictures: when the page opens it shows the first two kinds that the current level
// brings and no earlier level had, each in its own art, on the left and right icons (only the left one for a
// single kind).
class NewKindsPage : public engine::Component {
public:
    NewKindsPage() = default;
    NewKindsPage(const NewKindsPage&) = default;

    void OnEnable() override;

    // The kinds of the level's balls, objects in play and preset objects that no lower-numbered level of the
    // level bank has, in that order; a level that cannot be read adds nothing.
    static std::vector<PrefabName> KindsNewOnLevel(int levelNum);

    engine::Ref<engine::Image> _leftImage;
    engine::Ref<engine::Image> _rightImage;
};

}  // namespace content
