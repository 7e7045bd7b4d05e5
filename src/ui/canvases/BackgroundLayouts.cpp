/*
 * Turns show and hide requests into one animator flag, with this object as owner.
 */
#include "ui/canvases/BackgroundLayouts.h"

#include "ui/elements/ShowParameter.h"

void BackgroundLayouts::PlayAnimationShow() {
    ShowParameter::Set(_animator, GetGameObject(), true);
}

void BackgroundLayouts::PlayAnimationHide() {
    ShowParameter::Set(_animator, GetGameObject(), false);
}
