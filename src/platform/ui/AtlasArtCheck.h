#pragma once

#include <vector>

#include "platform/render/ArtCheck.h"

namespace platform::render {
class ArtLibrary;
}

namespace platform::ui {

class AtlasLibrary;

// Checks that every sprite of the atlases has its picture in the art
// ("ui/<atlas>/<sprite>"): a missing one is a warning (the sprite draws its
// box in the atlas's colour), one that does not read an error.
std::vector<render::ArtFinding> CheckAtlasArt(const AtlasLibrary& atlases, render::ArtLibrary& library);

}  // namespace platform::ui
