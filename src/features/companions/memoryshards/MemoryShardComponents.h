#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// Lets templates name the memory shards' screens, popups, mirror picture
// and swipe pages with their parts.
void RegisterMemoryShardComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
