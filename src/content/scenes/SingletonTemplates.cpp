/*
 * Makes template objects for the singletons once and lists them for the storage driver. Of creates
 * the system on first use and calls Build, which puts the objects in the runtime's template scene
 * and records a reference to each root. The audio template is the largest: BuildAudio hangs a
 * container of players under the AudioManager object, and AddPlayer gives each player its own
 * source. The sound clips are requested while the templates are being built, so the first call to
 * Of bears that cost.
 */
#include "content/scenes/SingletonTemplates.h"

#include <memory>
#include <string>

#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerChecker.h"
#include "app/audio/AudioManagerClick.h"
#include "app/audio/AudioManagerEffects.h"
#include "app/audio/AudioManagerElements.h"
#include "app/audio/AudioManagerEvents.h"
#include "app/audio/AudioManagerGameplayElements.h"
#include "app/audio/AudioManagerLayouts.h"
#include "app/audio/AudioManagerMusic.h"
#include "app/audio/AudioManagerOwnClip.h"
#include "app/audio/AudioManagerPlayableObjects.h"
#include "app/audio/AudioManagerPowerUps.h"
#include "app/lives/LivesManager.h"
#include "app/lives/WinStreakObserver.h"
#include "app/screen/SafeAreaData.h"
#include "content/scenes/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace content {

namespace {

// A player on its own object under the container, with its source (holding `ownClip` when given).
template <class Player, class... Args>
void AddPlayer(engine::Scene& templates, engine::Transform& container, const std::string& name,
               SoundClips::Clip ownClip, bool loop, Args&&... args) {
    // The source is added before the player, so it is already on the object when the player
    // component is created. Play-on-awake is off, so waking a copy of the template makes no sound
    // by itself.
    engine::GameObject& object = templates.CreateGameObject(name, &container);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(loop);
    source.SetClip(std::move(ownClip));
    object.AddComponent<Player>(std::forward<Args>(args)...);
}

engine::GameObject& BuildAudio(engine::Scene& templates) {
    namespace S = SoundClips;
    engine::GameObject& root = templates.CreateGameObject("AudioManager");
    engine::GameObject& container = templates.CreateGameObject("Audio Players", &root.GetTransform());
    // Switched off before the first player is added, so the players are not active in the
    // hierarchy while the template is being filled. AudioManager sits on the root, outside the
    // container, and is given a pointer to it.
    container.SetActive(false);
    root.AddComponent<AudioManager>(&container);
    engine::Transform& players = container.GetTransform();

    // The only player whose source loops. The players in this group have no clip in the source and
    // get theirs as arguments instead.
    AddPlayer<AudioManagerMusic>(templates, players, "Music", nullptr, true, S::MusicMain(), S::MusicGame());
    AddPlayer<AudioManagerLayouts>(templates, players, "Layouts", nullptr, false, S::PopUp());
    AddPlayer<AudioManagerEvents>(templates, players, "Events", nullptr, false, S::Win(), S::BuySuccessful());
    AddPlayer<AudioManagerClick>(templates, players, "Click", nullptr, false, S::Button());
    AddPlayer<AudioManagerGameplayElements>(templates, players, "Gameplay Elements", nullptr, false,
                                            S::Rope());
    AddPlayer<AudioManagerElements>(templates, players, "Elements", nullptr, false, S::Goal(), S::WonStar(),
                                    S::PrizeChest(), S::ChristmasBox());
    AddPlayer<AudioManagerPowerUps>(templates, players, "Power Ups", nullptr, false, S::Pistol(),
                                    S::Rockets(), S::Fan());
    AddPlayer<AudioManagerChecker>(templates, players, "Checker", nullptr, false, S::Checker());
    AddPlayer<AudioManagerEffects>(templates, players, "Effects", nullptr, false, S::Explosion());

    // One source per kind, holding the kind's own removal sound.
    AddPlayer<AudioManagerRopedBalls>(templates, players, "Roped Balls", S::Removal("RopedBall", 0.55f),
                                      false);
    // The number is the brightness that Removal turns into pitch: Barrel's 0.15 starts at 270 Hz,
    // Bottle's 0.9 at 720 Hz.
    AddPlayer<AudioManagerBarrel>(templates, players, "Barrel", S::Removal("Barrel", 0.15f), false);
    AddPlayer<AudioManagerBottle>(templates, players, "Bottle", S::Removal("Bottle", 0.9f), false);
    AddPlayer<AudioManagerCoral>(templates, players, "Coral", S::Removal("Coral", 0.6f), false);
    AddPlayer<AudioManagerFlower>(templates, players, "Flower", S::Removal("Flower", 0.75f), false);
    AddPlayer<AudioManagerFugu>(templates, players, "Fugu", S::Removal("Fugu", 0.4f), false);
    AddPlayer<AudioManagerIced>(templates, players, "Iced", S::Removal("Iced", 1.0f), false);
    AddPlayer<AudioManagerPearlShell>(templates, players, "Pearl Shell", S::Removal("PearlShell", 0.8f),
                                      false);
    AddPlayer<AudioManagerSnailShell>(templates, players, "Snail Shell", S::Removal("SnailShell", 0.5f),
                                      false);
    AddPlayer<AudioManagerSeaUrchin>(templates, players, "Sea Urchin", S::Removal("SeaUrchin", 0.35f), false);
    AddPlayer<AudioManagerStar>(templates, players, "Star", S::Removal("Star", 0.85f), false);
    AddPlayer<AudioManagerStone>(templates, players, "Stone", S::Removal("Stone", 0.05f), false);
    AddPlayer<AudioManagerTreasure>(templates, players, "Treasure", S::Removal("Treasure", 0.7f), false);
    AddPlayer<AudioManagerWood>(templates, players, "Wood", S::Removal("Wood", 0.25f), false);

    // Repeats the names and brightness values of the players above, apart from RopedBall, so a
    // changed sound has to be changed in both places. The order counts: the initializers are
    // matched by position and share one type, so a swap would compile unnoticed.
    AudioManagerPlayableObjects::Clips kinds{
        S::Removal("Barrel", 0.15f),    S::Removal("Bottle", 0.9f),     S::Removal("Coral", 0.6f),
        S::Removal("Flower", 0.75f),    S::Removal("Fugu", 0.4f),       S::Removal("Iced", 1.0f),
        S::Removal("PearlShell", 0.8f), S::Removal("SnailShell", 0.5f), S::Removal("SeaUrchin", 0.35f),
        S::Removal("Star", 0.85f),      S::Removal("Stone", 0.05f),     S::Removal("Treasure", 0.7f),
        S::Removal("Wood", 0.25f)};
    AddPlayer<AudioManagerPlayableObjects>(templates, players, "Playable Objects", nullptr, false,
                                           std::move(kinds));
    return root;
}

}  // namespace

SingletonTemplates& SingletonTemplates::Of(engine::Runtime& runtime) {
    SingletonTemplates& templates = runtime.GetOrAddSystem<SingletonTemplates>();
    // GetOrAddSystem also returns a system that already exists, so the flag tells whether the
    // templates still have to be made.
    if (!templates._built) templates.Build(runtime);
    return templates;
}

void SingletonTemplates::Build(engine::Runtime& runtime) {
    // Set before the work starts, so a call to Of from within Build would return this object
    // instead of building a second set.
    _built = true;
    engine::Scene& templates = runtime.Templates();
    engine::GameObject& lives = templates.CreateGameObject("LivesManager");
    lives.AddComponent<LivesManager>();
    _prefabs.emplace_back(&lives);
    engine::GameObject& winStreak = templates.CreateGameObject("WinStreakObserver");
    winStreak.AddComponent<WinStreakObserver>();
    _prefabs.emplace_back(&winStreak);
    // Only the audio root is listed; the container and its players belong to it as children. The
    // place in the list counts too, since Prefabs keeps the order of these calls and the driver
    // follows it.
    _prefabs.emplace_back(&BuildAudio(templates));
    engine::GameObject& safeArea = templates.CreateGameObject("SafeAreaData");
    safeArea.AddComponent<SafeAreaData>();
    _prefabs.emplace_back(&safeArea);
}

}  // namespace content
