/*
 * Turns a click into two global events, the pop-up request first and then the audio one.
 */
#include "ui/winstreak/PopUpLayoutButtonWinStreak.h"

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutButtonWinStreak::Click() {
    EventsHolderPopUpLayouts::ClickButtonWinStreak();
    EventsHolderAudio::Button();
}
