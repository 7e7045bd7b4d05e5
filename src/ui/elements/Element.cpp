/*
 * Opens and closes an element through its object's active flag.
 */
#include "ui/elements/Element.h"

#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"

void Element::Enable() {
    GetGameObject().SetActive(true);
}

void Element::Disable() {
    GetGameObject().SetActive(false);
}

bool Element::IsTearingDown() const {
    // IsDestroyed is tested first, so a destroyed component is not asked for its object.
    return IsDestroyed() || GetGameObject().IsPendingDestroy() || engine::Application::IsQuitting();
}
