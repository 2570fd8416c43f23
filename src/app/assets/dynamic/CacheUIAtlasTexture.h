#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace platform::ui {
class Atlas;
}

namespace app {

// Holds the icon atlases moved onto the icon bundle and the bundle's
// textures they now draw with, for the life of the process: its object
// ("CacheTexture") survives scene loads. Entry i of both lists is one atlas;
// an atlas the bundle has no counterpart of keeps its own texture and leaves
// its texture entry empty.
class CacheUIAtlasTexture final : public platform::engine::Component {
public:
    std::vector<std::string> Textures;
    std::vector<std::shared_ptr<platform::ui::Atlas>> UiAtlases;
};

}  // namespace app
