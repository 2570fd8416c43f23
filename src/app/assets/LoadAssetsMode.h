#pragma once

#include <cstdint>

namespace app {

// Where the build takes its assets from.
enum class LoadAssetsMode : int32_t {
    Resources = 0,  // everything from the built-in resources
    Bundle = 1,     // assets whose first folder has a bundle come from the downloaded bundles
};

}  // namespace app
