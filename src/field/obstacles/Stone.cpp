/*
 * Supplies only the break sound; the layer logic is the base's.
 */
#include "field/obstacles/Stone.h"

#include "core/events/EventsHolderAudio.h"

void Stone::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectStone();
}
