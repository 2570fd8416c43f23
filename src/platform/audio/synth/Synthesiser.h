#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/synth/SoundRecipe.h"

namespace platform::audio {

// The loudest a rendered sound gets: a little under full scale.
inline constexpr double kSynthPeak = 0.89;

// Renders a recipe to 16-bit mono samples at SoundRecipe::kSampleRate. The
// same recipe gives the same samples on every run. A loop's tails (releases,
// echoes, reverb) wrap onto its start so it repeats without a seam; a sound
// whose mix would pass kSynthPeak is scaled down to it.
std::vector<std::int16_t> RenderSound(const SoundRecipe& recipe);

// The samples as a mono 16-bit PCM wave file.
std::vector<std::uint8_t> WaveFileBytes(const std::vector<std::int16_t>& samples);

}  // namespace platform::audio
