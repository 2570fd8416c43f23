#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/engine/Result.h"

namespace platform::audio {

// Saves a picture of rendered samples (mono, at the synthesiser's rate) as a
// PNG: the waveform above, its spectrogram below (time across, frequency up
// to the Nyquist frequency, brighter for louder), so a sound can be looked
// at as well as heard.
engine::Result<void> SaveSoundPicture(const std::vector<std::int16_t>& samples, const std::filesystem::path& file);

}  // namespace platform::audio
