/*
 * Keeps a log of audio requests next to a table of simulated voices. Play fills a voice, Advance
 * moves its position, and IsPlaying compares that position with the clip's length. The log is
 * stamped with the recorder's own clock, so nothing here depends on real time. Requests that
 * change nothing, such as setting the same volume twice, leave no entry.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

const char* ToString(AudioRecorder::Action action) {
    switch (action) {
        case AudioRecorder::Action::Play:
            return "Play";
        case AudioRecorder::Action::PlayOneShot:
            return "PlayOneShot";
        case AudioRecorder::Action::Stop:
            return "Stop";
        case AudioRecorder::Action::Volume:
            return "Volume";
        case AudioRecorder::Action::Mute:
            return "Mute";
        case AudioRecorder::Action::Unmute:
            return "Unmute";
        case AudioRecorder::Action::Pause:
            return "Pause";
        case AudioRecorder::Action::Resume:
            return "Resume";
    }
    return "?";
}

void AudioRecorder::Record(Action action, const std::string& source, const std::string& clip, float volume,
                           bool loop) {
    _entries.push_back({_now, action, source, clip, volume, loop});
}

void AudioRecorder::Play(uint64_t voice, const PlayRequest& request) {
    // A null clip is still logged, with an empty name; its zero length means the voice never
    // counts as playing.
    std::string clip = request.clip ? request.clip->Name() : std::string();
    double length = request.clip ? request.clip->Length() : 0.0;
    _voices[voice] = Voice{request.source, clip, length, 0.0, request.loop, request.volume, request.mute};
    // A muted start is logged at volume 0, while the voice keeps the real volume for later
    // entries.
    Record(Action::Play, request.source, clip, request.mute ? 0.0f : request.volume, request.loop);
}

// No voice is stored, so a one-shot cannot be stopped or queried afterwards.
void AudioRecorder::PlayOneShot(const PlayRequest& request) {
    Record(Action::PlayOneShot, request.source, request.clip ? request.clip->Name() : std::string(),
           request.mute ? 0.0f : request.volume, false);
}

void AudioRecorder::Stop(uint64_t voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // A sound that already ran out is removed without a Stop entry. The entry must be written
    // before the erase, which invalidates the iterator.
    if (IsPlaying(voice))
        Record(Action::Stop, it->second.source, it->second.clip, it->second.volume, it->second.loop);
    _voices.erase(it);
}

void AudioRecorder::SetVolume(uint64_t voice, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    Record(Action::Volume, it->second.source, it->second.clip, volume, it->second.loop);
}

void AudioRecorder::SetMute(uint64_t voice, bool mute) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.mute == mute) return;
    it->second.mute = mute;
    Record(mute ? Action::Mute : Action::Unmute, it->second.source, it->second.clip, it->second.volume,
           it->second.loop);
}

bool AudioRecorder::IsPlaying(uint64_t voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return false;
    // A loop's position grows past its length without wrapping, so only a non-empty clip matters
    // there. Otherwise a 2 s clip plays at position 1.5 and has ended at exactly 2.0.
    return it->second.loop ? it->second.length > 0.0 : it->second.position < it->second.length;
}

void AudioRecorder::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    Record(paused ? Action::Pause : Action::Resume, {}, {}, 0.0f, false);
}

void AudioRecorder::Advance(double seconds) {
    if (seconds <= 0.0) return;
    _now += seconds;
    // The clock runs on during a pause so entries keep correct times, but the voices stand still:
    // 1 s played, 5 s paused, and the position is still 1.
    if (_paused) return;
    for (auto& [id, voice] : _voices) voice.position += seconds;
}

std::vector<AudioRecorder::Entry> AudioRecorder::EntriesOf(Action action) const {
    std::vector<Entry> found;
    std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(found),
                 [action](const Entry& e) { return e.action == action; });
    return found;
}

}  // namespace engine
