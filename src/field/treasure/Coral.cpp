/*
 * Passes the coral's destruction sound on to the audio events.
 */
#include "field/treasure/Coral.h"

#include "core/events/EventsHolderAudio.h"

void Coral::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectCoral();
}
