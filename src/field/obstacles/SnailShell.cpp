/*
 * Supplies only the break sound; removal and permission come from the base.
 */
#include "field/obstacles/SnailShell.h"

#include "core/events/EventsHolderAudio.h"

void SnailShell::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectSnailShell();
}
