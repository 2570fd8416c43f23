#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

// The game's sound output. A windowed run opens the system's; when it cannot
// open, the reason is logged and the next one is tried: SDL's silent driver,
// then a device that records and plays nothing. A headless run opens no
// device at all: the recording one serves. Never null.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace platform::audio
