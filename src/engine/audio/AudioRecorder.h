#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend that plays nothing and writes down what was asked, for tests and headless runs. Sounds end when
// the recorder's clock (moved by Advance) passes their length, so IsPlaying behaves as with real playback.
class AudioRecorder final : public AudioBackend {
public:
    enum class Action { Play, PlayOneShot, Stop, Volume, Mute, Unmute, Pause, Resume };

    struct Entry {
        double time = 0.0;  // recorder clock, seconds
        Action action = Action::Play;
        std::string source;
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
    };

    std::string_view Name() const override { return "recorder"; }
    void Play(uint64_t voice, const PlayRequest& request) override;
    void PlayOneShot(const PlayRequest& request) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetMute(uint64_t voice, bool mute) override;
    bool IsPlaying(uint64_t voice) const override;
    void SetPaused(bool paused) override;
    void Advance(double seconds) override;

    const std::vector<Entry>& Entries() const { return _entries; }
    // The entries of one action, in order.
    std::vector<Entry> EntriesOf(Action action) const;
    void Clear() { _entries.clear(); }
    double Now() const { return _now; }

private:
    struct Voice {
        std::string source;
        std::string clip;
        double length = 0.0;
        double position = 0.0;
        bool loop = false;
        float volume = 1.0f;
        bool mute = false;
    };

    void Record(Action action, const std::string& source, const std::string& clip, float volume, bool loop);

    std::vector<Entry> _entries;
    std::map<uint64_t, Voice> _voices;
    double _now = 0.0;
    bool _paused = false;
};

const char* ToString(AudioRecorder::Action action);

}  // namespace engine
