/*
 * Writes a short JSON description of a tone, not samples: 0.5 seconds becomes a length of 500
 * milliseconds.
 */
#include "support/audio/TestSound.h"

#include <fmt/format.h>

#include <fstream>

namespace test_support {

void WriteTestSound(const std::filesystem::path& file, float seconds) {
    std::ofstream(file, std::ios::binary) << fmt::format(
        R"({{"wave": "square", "freq": 440, "ms": {0}, "attackMs": 0, "releaseMs": 0, "volume": 0.2}})", seconds * 1000.0f);
}

}  // namespace test_support
