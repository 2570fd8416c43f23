/*
 * Keeps the loaded clips and a fixed set of channels, and leaves the sounding itself to hooks such
 * as StartChannel and ChannelPlaying. Load turns a file into a clip handle, Play puts a clip on a
 * channel and returns a voice, and the other calls find the channel again by that voice. A voice
 * ends when its sound finishes, is stopped or loses its channel to a newer one. Update moves time
 * on and frees the channels that have finished.
 */
#include "platform/audio/AudioDevice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/LogSink.h"
#include "platform/WholeFile.h"
#include "platform/audio/synth/SoundRecipe.h"

namespace platform::audio {
namespace {

// A volume that is not finite becomes silence, since clamp would let NaN through.
float ClampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

// Here a value that is not finite becomes 1, the unchanged speed.
float ClampSpeed(float speed) {
    return std::isfinite(speed) ? std::clamp(speed, AudioDevice::kMinSpeed, AudioDevice::kMaxSpeed) : 1.0f;
}

// A descriptor is a few kilobytes; a larger file is not one.
constexpr std::uintmax_t kMaxSoundFileBytes = 1u << 20;

// Checks the size before reading, so a huge file is never taken into memory. Faults come back as a
// Failure for Load to log, and the error_code form of file_size keeps a missing file from
// throwing.
engine::Result<SoundRecipe> ReadSoundFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return engine::Failure{fmt::format("Sound file '{0}' cannot be read: {1}", file.string(), error.message())};
    if (size > kMaxSoundFileBytes) {
        return engine::Failure{fmt::format("Sound file '{0}' holds {1} bytes, more than a sound descriptor's {2}", file.string(),
                                           size, kMaxSoundFileBytes)};
    }
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return engine::Failure{fmt::format("Sound file '{0}' cannot be read", file.string())};
    return ParseSoundRecipe(*text, file.string());
}

std::string ClipNameOf(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // The strict comparison leaves a file named just like the extension with its full name instead
    // of an empty one.
    if (name.size() > kSoundFileExtension.size() && name.ends_with(kSoundFileExtension)) {
        name.resize(name.size() - kSoundFileExtension.size());
    }
    return name;
}

}  // namespace

ClipHandle AudioDevice::Load(const std::filesystem::path& file) {
    // Failed files are remembered too, with an empty handle, so each is read and logged once.
    if (const auto known = byFile_.find(file); known != byFile_.end()) return known->second;
    // Ids are the index in clips_ plus 1: with two clips loaded the next gets 3 and sits at index
    // 2. This holds only if the clip is added before another one is. A failed load leaves the
    // number to the next file.
    const ClipHandle candidate{static_cast<std::uint32_t>(clips_.size() + 1)};
    auto recipe = ReadSoundFile(file);
    if (!recipe.Ok()) {
        Log().Write(LogSink::Level::Error, recipe.ErrorMessage());
        byFile_.emplace(file, ClipHandle{});
        return {};
    }
    auto shared = std::make_shared<const SoundRecipe>(std::move(recipe).Value());
    clips_.push_back({ClipNameOf(file), static_cast<float>(shared->length)});
    byFile_.emplace(file, candidate);
    // Called last, when the clip's name, length and file entry are already in place.
    Prepare(candidate, std::move(shared));
    return candidate;
}

std::string_view AudioDevice::ClipName(ClipHandle clip) const {
    return clip && clip.id <= clips_.size() ? std::string_view(clips_[clip.id - 1].name) : std::string_view();
}

float AudioDevice::ClipLength(ClipHandle clip) const {
    return clip && clip.id <= clips_.size() ? clips_[clip.id - 1].length : 0.0f;
}

VoiceId AudioDevice::Play(ClipHandle clip, float volume, float speed, bool loop) {
    if (!clip || clip.id > clips_.size()) return {};
    const auto channel = PickChannel();
    if (!channel) {
        Log().Write(LogSink::Level::Warning,
                    fmt::format("Every audio channel holds a looping sound: '{0}' is not played", ClipName(clip)));
        return {};
    }
    const VoiceId voice{++lastVoice_};
    // Overwrites the record of the sound that had the channel, so the old voice no longer matches
    // anything.
    channels_[*channel] = {voice, clip, loop, ++starts_};
    StartChannel(*channel, voice, clip, ClampVolume(volume), ClampSpeed(speed), loop);
    return voice;
}

void AudioDevice::Stop(VoiceId voice) {
    // A voice that has finished or lost its channel finds none, so stopping it does nothing and
    // cannot cut off a newer sound.
    if (const auto channel = ChannelOf(voice)) {
        StopChannel(*channel);
        channels_[*channel] = {};
    }
}

void AudioDevice::StopAll() {
    for (int channel = 0; channel < kChannels; ++channel) {
        // Goes by the record alone, so a sound that finished since the last update is stopped and
        // cleared as well.
        if (channels_[channel].voice) {
            StopChannel(channel);
            channels_[channel] = {};
        }
    }
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const auto channel = ChannelOf(voice)) SetChannelVolume(*channel, ClampVolume(volume));
}

bool AudioDevice::IsPlaying(VoiceId voice) const { return ChannelOf(voice).has_value(); }

ClipHandle AudioDevice::ClipOf(VoiceId voice) const {
    const auto channel = ChannelOf(voice);
    return channel ? channels_[*channel].clip : ClipHandle{};
}

std::vector<VoiceId> AudioDevice::PlayingVoices() const {
    std::vector<const Channel*> playing;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels_[channel].voice && ChannelPlaying(channel)) playing.push_back(&channels_[channel]);
    }
    // Channels are reused in no fixed order, so the start number is what puts the voices oldest
    // first.
    std::sort(playing.begin(), playing.end(), [](const Channel* a, const Channel* b) { return a->startOrder < b->startOrder; });
    std::vector<VoiceId> voices;
    voices.reserve(playing.size());
    for (const Channel* channel : playing) voices.push_back(channel->voice);
    return voices;
}

void AudioDevice::Update(float seconds) {
    // Time moves first, so a sound that ends within this step frees its channel at once.
    Advance(seconds);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels_[channel].voice && !ChannelPlaying(channel)) channels_[channel] = {};
    }
}

std::optional<int> AudioDevice::ChannelOf(VoiceId voice) const {
    if (!voice) return std::nullopt;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A finished sound counts as gone even before Update clears its record.
        if (channels_[channel].voice == voice) return ChannelPlaying(channel) ? std::optional<int>(channel) : std::nullopt;
    }
    return std::nullopt;
}

// Takes the first free or finished channel, else the one whose sound started earliest among those
// that do not loop. With a loop started 1st and others 3rd and 5th, the 3rd gives way. The result
// is empty when all of them loop.
std::optional<int> AudioDevice::PickChannel() {
    std::optional<int> oldest;
    for (int channel = 0; channel < kChannels; ++channel) {
        const Channel& state = channels_[channel];
        if (!state.voice || !ChannelPlaying(channel)) return channel;
        if (!state.loop && (!oldest || state.startOrder < channels_[*oldest].startOrder)) oldest = channel;
    }
    // Only silences the channel; Play then overwrites its record.
    if (oldest) StopChannel(*oldest);
    return oldest;
}

}  // namespace platform::audio
