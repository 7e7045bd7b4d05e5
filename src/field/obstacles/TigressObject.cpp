/*
 * Sounds before every break, the last included, and passes its own copy count to the layer logic.
 */
#include "field/obstacles/TigressObject.h"

#include "core/events/EventsHolderAudio.h"

void TigressObject::Substitute(float delay) {
    PlaySoundOfDestruction();
    SubstituteLayer(delay, _amountNextStates);
}

void TigressObject::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectSeaUrchin();
}
