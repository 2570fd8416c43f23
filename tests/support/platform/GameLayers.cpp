/*
 * Loads the layer table from under GAME_SOURCE_DIR, fixed at compile time.
 */
#include "support/platform/GameLayers.h"

#include "platform/engine/scene/Layers.h"

namespace test_support {

void LoadGameLayers() { platform::engine::Layers::LoadFile(GAME_SOURCE_DIR "/data/engine/layers.json"); }

}  // namespace test_support
