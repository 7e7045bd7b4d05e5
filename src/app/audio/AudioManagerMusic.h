#pragma once

#include <memory>

#include "app/audio/AudioManagerAbstract.h"

// The music player: the main-view or the game-view music, started from its beginning each time a view is
// initialised; follows the player data's music switch.
class AudioManagerMusic final : public AudioManagerAbstract {
public:
    AudioManagerMusic() = default;
    AudioManagerMusic(std::shared_ptr<const engine::AudioClip> mainScene,
                      std::shared_ptr<const engine::AudioClip> gameScene)
        : _mainScene(std::move(mainScene)), _gameScene(std::move(gameScene)) {}

    void UpdateMusicVolume();
    void PlayMusicSceneMain() { SetAudioClip(_mainScene); }
    void PlayMusicSceneGame() { SetAudioClip(_gameScene); }

protected:
    void SubscribeToEvents() override;
    void DefineVolume() override { UpdateMusicVolume(); }

private:
    std::shared_ptr<const engine::AudioClip> _mainScene;
    std::shared_ptr<const engine::AudioClip> _gameScene;
};
