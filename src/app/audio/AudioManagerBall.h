#pragma once

#include "app/audio/AudioManagerSoundsAbstract.h"

// The removal sound of a field object, on the object itself: played directly by the object's removal, never
// by a cue. It follows the sounds switch while the object lives, parked in the pool too.
class AudioManagerBall final : public AudioManagerSoundsAbstract {};
