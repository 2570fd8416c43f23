#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

// The game's sound output: the system's in a windowed run, SDL's silent
// dummy driver in a headless one. When the wanted output cannot open, the
// reason is logged and the next one is tried: the silent driver, then a
// device that records and plays nothing. Never null.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace platform::audio
