/*
 * Simulates playback by arithmetic alone. Each start fills a channel's state and is appended to a
 * log; Advance then moves the channels' clocks on and clears those whose sound has run out. The
 * log keeps its entries when voices stop or change volume.
 */
#include "platform/audio/headless/RecordingAudioDevice.h"

namespace platform::audio {

RecordingAudioDevice::RecordingAudioDevice() { started_.reserve(kStartsRoom); }

std::vector<RecordingAudioDevice::Voice> RecordingAudioDevice::Playing() const {
    std::vector<Voice> voices;
    for (const VoiceId voice : PlayingVoices()) voices.push_back(Describe(voice));
    return voices;
}

std::vector<RecordingAudioDevice::Voice> RecordingAudioDevice::Started() const {
    std::vector<Voice> voices;
    voices.reserve(started_.size());
    for (const Start& start : started_) {
        voices.push_back({start.voice, std::string(ClipName(start.clip)), start.volume, start.speed, start.loop});
    }
    return voices;
}

RecordingAudioDevice::Voice RecordingAudioDevice::Describe(VoiceId voice) const {
    // A default Voice carries the empty id, which is how callers tell that nothing is playing.
    if (!IsPlaying(voice)) return {};
    for (const Channel& channel : channels_) {
        if (channel.playing && channel.voice == voice) {
            return {voice, std::string(ClipName(channel.clip)), channel.volume, channel.speed, channel.loop};
        }
    }
    return {};
}

void RecordingAudioDevice::StartChannel(int channel, VoiceId voice, ClipHandle clip, float volume, float speed, bool loop) {
    channels_[channel] = {true, voice, clip, volume, speed, loop, 0.0};
    started_.push_back({voice, clip, volume, speed, loop});
}

void RecordingAudioDevice::StopChannel(int channel) { channels_[channel] = {}; }

void RecordingAudioDevice::SetChannelVolume(int channel, float volume) { channels_[channel].volume = volume; }

void RecordingAudioDevice::Advance(float seconds) {
    for (Channel& channel : channels_) {
        // A looping voice has no end to reach, so its clock stands still until the channel is
        // stopped or started anew.
        if (!channel.playing || channel.loop) continue;
        channel.elapsed += seconds;
        // Elapsed time is scaled by speed to give the position in the clip: a 2 s clip at speed 2
        // ends after 1 s.
        if (channel.elapsed * channel.speed >= ClipLength(channel.clip)) channel = {};
    }
}

}  // namespace platform::audio
