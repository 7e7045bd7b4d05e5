/*
 * Lets gameplay and interface code ask for a sound without knowing who plays it: no cue has a
 * payload, so the choice of event is the whole message. Handlers run synchronously inside the
 * raise, and a cue raised while nobody is subscribed is lost, since events keep no queue. An event
 * accepts the same handler twice, so a listener that subscribes again without unsubscribing is
 * called twice for one cue.
 */
#pragma once

#include "core/events/RaiseOperation.h"

// Sound cues: whatever should make a sound raises one; the sound players hear them.
struct EventsHolderAudio {
    REEFPOP_BUS_EVENT(OnLayoutPopUp, LayoutPopUp);
    REEFPOP_BUS_EVENT(OnWin, Win);
    REEFPOP_BUS_EVENT(OnBuySuccessful, BuySuccessful);
    REEFPOP_BUS_EVENT(OnButton, Button);
    REEFPOP_BUS_EVENT(OnRope, Rope);
    REEFPOP_BUS_EVENT(OnGoal, Goal);
    REEFPOP_BUS_EVENT(OnWonStar, WonStar);
    REEFPOP_BUS_EVENT(OnPrizeChest, PrizeChest);
    REEFPOP_BUS_EVENT(OnChristmasBox, ChristmasBox);
    REEFPOP_BUS_EVENT(OnPowerUpPistol, PowerUpPistol);
    REEFPOP_BUS_EVENT(OnPowerUpRockets, PowerUpRockets);
    REEFPOP_BUS_EVENT(OnPowerUpFan, PowerUpFan);
    // The playable-object cues pass neither the object nor its position, so a handler cannot tell
    // which instance caused the sound.
    REEFPOP_BUS_EVENT(OnPlayableObjectRopedBall, PlayableObjectRopedBall);
    REEFPOP_BUS_EVENT(OnPlayableObjectBarrel, PlayableObjectBarrel);
    REEFPOP_BUS_EVENT(OnPlayableObjectBottle, PlayableObjectBottle);
    REEFPOP_BUS_EVENT(OnPlayableObjectCoral, PlayableObjectCoral);
    REEFPOP_BUS_EVENT(OnPlayableObjectFlower, PlayableObjectFlower);
    REEFPOP_BUS_EVENT(OnPlayableObjectFugu, PlayableObjectFugu);
    REEFPOP_BUS_EVENT(OnPlayableObjectIced, PlayableObjectIced);
    REEFPOP_BUS_EVENT(OnPlayableObjectPearlShell, PlayableObjectPearlShell);
    REEFPOP_BUS_EVENT(OnPlayableObjectSnailShell, PlayableObjectSnailShell);
    REEFPOP_BUS_EVENT(OnPlayableObjectSeaUrchin, PlayableObjectSeaUrchin);
    REEFPOP_BUS_EVENT(OnPlayableObjectStar, PlayableObjectStar);
    REEFPOP_BUS_EVENT(OnPlayableObjectStone, PlayableObjectStone);
    REEFPOP_BUS_EVENT(OnPlayableObjectTreasure, PlayableObjectTreasure);
    REEFPOP_BUS_EVENT(OnPlayableObjectWood, PlayableObjectWood);
    REEFPOP_BUS_EVENT(OnEffectChecker, EffectChecker);
    REEFPOP_BUS_EVENT(OnEffectExplosion, EffectExplosion);
};
