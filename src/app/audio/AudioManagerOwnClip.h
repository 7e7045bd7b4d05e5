/*
 * Provides one player type per cue from a single template. The event is a template argument, so
 * the aliases below are distinct component types, and a cue goes straight to the inherited Play
 * instead of a clip swap. The clip therefore has to be on the source already, as nothing here
 * holds or sets one.
 */
#pragma once

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// A player of one field-object kind's cue: its source already holds the kind's clip, so one kind's sound
// never cuts off another's.
template <Event<>& Cue>
class AudioManagerOwnClip final : public AudioManagerSoundsAbstract {
protected:
    // The base's call comes along so that these players follow the sounds switch like the other
    // effect players.
    void SubscribeToEvents() override {
        AudioManagerSoundsAbstract::SubscribeToEvents();
        // Play restarts whatever clip the source has, so a second cue of the same kind cuts off
        // the first.
        Cue.Subscribe(this, &AudioManagerOwnClip::Play);
    }
};

using AudioManagerRopedBalls = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectRopedBall>;
using AudioManagerBarrel = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectBarrel>;
using AudioManagerBottle = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectBottle>;
using AudioManagerCoral = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectCoral>;
using AudioManagerFlower = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectFlower>;
using AudioManagerFugu = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectFugu>;
using AudioManagerIced = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectIced>;
using AudioManagerPearlShell = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectPearlShell>;
using AudioManagerSnailShell = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectSnailShell>;
using AudioManagerSeaUrchin = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectSeaUrchin>;
using AudioManagerStar = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectStar>;
using AudioManagerStone = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectStone>;
using AudioManagerTreasure = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectTreasure>;
using AudioManagerWood = AudioManagerOwnClip<EventsHolderAudio::OnPlayableObjectWood>;
