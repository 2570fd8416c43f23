#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The developer scenes' components: the developer start scene's view, the
// test dungeon scene and its skill rows, the small test behaviours and the
// cloud harnesses. Registered in developer builds only.
void RegisterDevToolComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
