#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::render {

// Writes a picture of 0xAARRGGBB pixels, rows `pitchBytes` apart, as an 8-bit
// RGBA PNG file, compressed for speed rather than size (a screenshot is
// written in the middle of a run). Every picture the game writes, its
// screenshots and the sound sampler's, goes through it. The message says
// why it could not be written; empty when it was.
std::string WritePngFile(const std::filesystem::path& path, int width, int height, const uint32_t* pixels,
                         int pitchBytes);

}  // namespace platform::render
