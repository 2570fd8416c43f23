#pragma once

namespace test_support {

// Names the game's layers from the content's layer table, as start-up does.
void LoadGameLayers();

}  // namespace test_support
