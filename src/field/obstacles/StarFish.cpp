/*
 * Supplies only the break sound; removal and permission come from the base.
 */
#include "field/obstacles/StarFish.h"

#include "core/events/EventsHolderAudio.h"

void StarFish::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectStar();
}
