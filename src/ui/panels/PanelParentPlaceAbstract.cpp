/*
 * Takes a panel in by changing its transform's parent; a null panel is ignored.
 */
#include "ui/panels/PanelParentPlaceAbstract.h"

#include "engine/scene/GameObject.h"

void PanelParentPlaceAbstract::AddObject(engine::GameObject* panel) {
    if (panel != nullptr) panel->GetTransform().SetParent(&GetTransform(), true);
}
