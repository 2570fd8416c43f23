#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The components of the duel's own screens in the battle: the interface,
// its health bars, the opponent's card and the rune choice.
void RegisterArenaDuelScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
