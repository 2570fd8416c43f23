#pragma once

#include <cstdint>

namespace platform::engine {

// How many times a scene object's layer became another one, in any scene,
// since the program started. Whoever keeps something worked out from layers
// (the physics world's lists of colliders by layer) keeps it while the count
// stays the same. Setting a layer an object already has counts nothing.
uint64_t LayerChanges();

}  // namespace platform::engine
