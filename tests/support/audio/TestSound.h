#pragma once

#include <filesystem>

namespace test_support {

// Writes a sound file holding `seconds` of a quiet square tone, for tests
// that need real sound files.
void WriteTestSound(const std::filesystem::path& file, float seconds);

}  // namespace test_support
