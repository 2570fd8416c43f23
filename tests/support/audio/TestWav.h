#pragma once

#include <filesystem>

namespace test_support {

// Writes a PCM wave file holding `seconds` of a quiet square tone, for tests
// that need real sound files.
void WriteTestWav(const std::filesystem::path& file, float seconds, int sampleRate = 8000, int bitsPerSample = 8,
                  int channels = 1);

}  // namespace test_support
