#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/engine/Result.h"

namespace platform::audio {

// What the header of a PCM wave file says about its sound.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    // Seconds of sound at normal speed.
    float Length() const;
};

// Reads the header of an uncompressed wave file (8 or 16 bits, mono or
// stereo). Fails with a message naming the file and what is wrong.
engine::Result<WavInfo> ReadWavInfo(const std::filesystem::path& file);

}  // namespace platform::audio
