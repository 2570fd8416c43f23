#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The tower screens' components, by the names their templates use.
void RegisterTowerComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
