#pragma once

#include <filesystem>

#include "platform/render/ArtLibrary.h"

namespace platform::render {

// The SVG file drawn by SDL2_image at its own size (its width and height,
// else its view box) times the scale; empty when it is missing or does not
// read.
ArtLibrary::Raster RasterizeSvg(const std::filesystem::path& file, float scale);

}  // namespace platform::render
