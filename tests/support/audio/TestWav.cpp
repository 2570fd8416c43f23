/*
 * Builds a complete wave file in memory, samples first because the header states their size, and
 * writes it out in one go.
 */
#include "support/audio/TestWav.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace test_support {
namespace {

void Put32(std::string& out, std::uint32_t value) {
    // Low byte first, whatever the machine's own order: 8000 (0x1F40) becomes 40 1F 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

}  // namespace

void WriteTestWav(const std::filesystem::path& file, float seconds, int sampleRate, int bitsPerSample, int channels) {
    // The fraction of a frame is cut off: 0.5 seconds at 8000 gives 4000 frames.
    const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
    const std::uint32_t bytesPerFrame = channels * (bitsPerSample / 8);
    std::string data;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        // The level flips every 20 frames, so a cycle takes 40: 200 Hz at a rate of 8000.
        const bool high = (frame / 20) % 2 == 0;
        for (int side = 0; side < channels; ++side) {
            if (bitsPerSample == 8) {
                // Eight-bit samples are unsigned around 128, so these lie 32 above and below
                // silence.
                data += static_cast<char>(high ? 160 : 96);
            } else {
                Put16(data, static_cast<std::uint16_t>(high ? 4000 : -4000));
            }
        }
    }
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, sampleRate * bytesPerFrame);
    Put16(out, static_cast<std::uint16_t>(bytesPerFrame));
    Put16(out, static_cast<std::uint16_t>(bitsPerSample));
    out += "data";
    Put32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
    std::ofstream(file, std::ios::binary) << out;
}

}  // namespace test_support
