/*
 * Chooses the sound output by trying one device after another until one opens, with each failed
 * try logged before the next.
 */
#include "platform/audio/OpenAudioDevice.h"

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/audio/headless/RecordingAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"

namespace platform::audio {

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
    if (headless) return std::make_unique<RecordingAudioDevice>();
    auto speakers = SdlAudioDevice::Open(SdlAudioDevice::Output::Speakers);
    if (speakers.Ok()) return std::move(speakers).Value();
    Log().Write(LogSink::Level::Warning, fmt::format("{0}: the game runs without sound", speakers.ErrorMessage()));
    // A failed speaker attempt leaves SDL's audio subsystem shut down again, so this call can
    // start it afresh with another driver.
    auto silent = SdlAudioDevice::Open(SdlAudioDevice::Output::Silent);
    if (silent.Ok()) return std::move(silent).Value();
    Log().Write(LogSink::Level::Warning, fmt::format("{0}: sounds are only recorded", silent.ErrorMessage()));
    return std::make_unique<RecordingAudioDevice>();
}

}  // namespace platform::audio
