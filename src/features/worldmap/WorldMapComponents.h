#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The world-map screens' components, by the names their templates use.
void RegisterWorldMapComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
