/*
 * Passes two moments of the opening clip on as content events, which ChristmasGiftBoxAnimation and
 * ChristmasGiftBoxIcons listen to.
 */
#include "ui/seasonal/ChristmasGiftBoxContainer.h"

#include "core/events/EventsHolderContent.h"
#include "engine/anim/ClipMethods.h"

namespace {

// Runs during static initialisation. The strings are the names the methods are registered under,
// so renaming one means changing the clips that call it. The second registration runs only if the
// first returns true.
const bool clipMethods =
    engine::ClipMethods::Register(&ChristmasGiftBoxContainer::AnimationEventActiveOpenedBox,
                                  "AnimationEventActiveOpenedBox") &&
    engine::ClipMethods::Register(&ChristmasGiftBoxContainer::AnimationEventEnableGiftIcons,
                                  "AnimationEventEnableGiftIcons");

}  // namespace

ChristmasGiftBoxContainer::ChristmasGiftBoxContainer() = default;
ChristmasGiftBoxContainer::ChristmasGiftBoxContainer(const ChristmasGiftBoxContainer& other) = default;

void ChristmasGiftBoxContainer::AnimationEventActiveOpenedBox() {
    EventsHolderContent::ChristmasGiftBoxOpened();
}

void ChristmasGiftBoxContainer::AnimationEventEnableGiftIcons() {
    EventsHolderContent::ChirstmasEnablingGiftIcons();
}
