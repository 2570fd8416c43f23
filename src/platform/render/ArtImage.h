#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace platform::render {

// One page of an atlas: straight-alpha RGBA pixels, row by row, that art
// pictures are packed into. `version` grows each time pixels are added, so
// a device knows when its copy of the page is stale.
struct ArtPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t id = 0;
    uint64_t version = 0;
};

// A picture of the art: where on its page it sits, in pixels.
struct ArtImage {
    const ArtPage* page = nullptr;
    engine::Rect source;
    std::string name;
};

// Where a picture lands on the device: its four corners, the picture's top
// left, top right, bottom right and bottom left, in device pixels.
struct ImageQuad {
    engine::Vector2 corners[4];
};

// How a picture mixes with what is under it: over it by alpha, or added
// (a hit flash lights the picture up).
enum class ImageBlend { Normal, Add };

}  // namespace platform::render
