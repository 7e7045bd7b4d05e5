#include "ui/canvases/InitializerCanvasElementsAbstract.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"

void InitializerCanvasElementsAbstract::InitializeCanvasElements() {
    // Initialising one element may deactivate or even remove others: collect first, then define each that
    // is still there.
    std::vector<engine::Ref<CanvasElementAbstract>> elements;
    for (CanvasElementAbstract* element :
         GetGameObject().GetComponentsInChildren<CanvasElementAbstract>(true)) {
        elements.emplace_back(element);
    }
    for (const engine::Ref<CanvasElementAbstract>& element : elements) {
        if (CanvasElementAbstract* alive = element.Get()) alive->DefineInBuild();
    }
}
