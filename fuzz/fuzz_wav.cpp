// The wave header check: any file is refused with a message naming it, or
// answers a sound the mixer can play.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "platform/audio/WavFile.h"

namespace {

std::filesystem::path* soundFile = nullptr;

}  // namespace

// Each input is written to one file and checked there; in memory where the
// machine allows, since truncating a file on disk a few thousand times a
// second is what would slow the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path memory = "/dev/shm";
    const auto folder = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    soundFile = new std::filesystem::path(folder / ("fuzz_wav_" + std::to_string(getpid()) + ".wav"));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(*soundFile, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(*soundFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto info = platform::audio::ReadWavInfo(*soundFile);
    if (!info.Ok()) {
        fuzz::Expect(info.ErrorMessage().find(soundFile->string()) != std::string::npos, "a refusal names the file");
        return 0;
    }
    const auto& sound = info.Value();
    fuzz::Expect(sound.channels == 1 || sound.channels == 2, "mono or stereo");
    fuzz::Expect(sound.bitsPerSample == 8 || sound.bitsPerSample == 16, "8 or 16 bits a sample");
    fuzz::Expect(sound.sampleRate >= 4000 && sound.sampleRate <= 192000, "a sample rate the mixer takes");
    const float length = sound.Length();
    fuzz::Expect(std::isfinite(length) && length >= 0.0f, "a length in seconds");
    return 0;
}
