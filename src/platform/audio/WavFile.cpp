/*
 * Works out the format and size of a wave file's sound without loading the samples. ReadWavInfo
 * checks the twelve-byte RIFF header, then walks the chunks until it meets the sound data, by
 * which point the format must have been read. Length turns the numbers gathered into seconds.
 */
#include "platform/audio/WavFile.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string>

namespace platform::audio {
namespace {

std::uint32_t ReadLittle32(const unsigned char* bytes) {
    // The top byte is widened to unsigned first, because shifting it as an int could reach the
    // sign bit. The bytes 44 AC 00 00 (hex) give 44100.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t ReadLittle16(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }

}  // namespace

float WavInfo::Length() const {
    // Working in double keeps the product from overflowing an int. Stereo 16-bit sound at 44100 Hz
    // takes 176400 bytes per second, so 88200 bytes last 0.5 s; a default WavInfo gives 0 instead
    // of dividing by zero.
    const auto bytesPerSecond = static_cast<double>(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? static_cast<float>(dataBytes / bytesPerSecond) : 0.0f;
}

engine::Result<WavInfo> ReadWavInfo(const std::filesystem::path& file) {
    const auto fail = [&](std::string_view why) { return engine::Failure{fmt::format("Sound file '{0}' {1}", file.string(), why)}; };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be opened");

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return fail("is not a wave file");
    }
    WavInfo info;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint32_t size = ReadLittle32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> format{};
            // The size is tested before the read, which also keeps the subtraction in the skip
            // below from wrapping round.
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size())) {
                return fail("has a short format block");
            }
            if (ReadLittle16(format.data()) != 1) return fail("is not uncompressed PCM");
            info.channels = ReadLittle16(format.data() + 2);
            info.sampleRate = static_cast<int>(ReadLittle32(format.data() + 4));
            info.bitsPerSample = ReadLittle16(format.data() + 14);
            if (info.channels < 1 || info.channels > 2) return fail(fmt::format("has {0} channels (1 or 2 expected)", info.channels));
            if (info.bitsPerSample != 8 && info.bitsPerSample != 16) {
                return fail(fmt::format("has {0}-bit samples (8 or 16 expected)", info.bitsPerSample));
            }
            if (info.sampleRate < 4000 || info.sampleRate > 192000) return fail(fmt::format("has a sample rate of {0}", info.sampleRate));
            haveFormat = true;
            // Skips what an extended format block holds beyond the 16 bytes read, plus the pad
            // byte of an odd size: a size of 18 skips 2 more bytes.
            in.seekg(size - format.size() + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!haveFormat) return fail("has its sound before its format");
            // The size comes from the chunk's header; the samples are left unread.
            info.dataBytes = size;
            return info;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
        }
    }
    return fail("has no sound data");
}

}  // namespace platform::audio
