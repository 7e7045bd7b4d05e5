#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

// The game's sounds, synthesised when first asked for and shared for the rest of the process (clips are
// immutable).
namespace content::SoundClips {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Cue sounds.
Clip PopUp();
Clip Win();
Clip BuySuccessful();
Clip Button();
Clip Rope();
Clip Goal();
Clip WonStar();
Clip PrizeChest();
Clip ChristmasBox();
Clip Pistol();
Clip Rockets();
Clip Fan();
Clip Checker();
Clip Explosion();

// A field object's removal: a pitched knock, `brightness` from 0 (dull) to 1 (bright).
Clip Removal(const char* name, float brightness);

// The two looping tunes.
Clip MusicMain();
Clip MusicGame();

}  // namespace content::SoundClips
