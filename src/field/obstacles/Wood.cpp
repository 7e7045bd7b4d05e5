/*
 * Supplies only the break sound; the layer logic is the base's.
 */
#include "field/obstacles/Wood.h"

#include "core/events/EventsHolderAudio.h"

void Wood::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectWood();
}
