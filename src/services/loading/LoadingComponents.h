#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace app {

// "LoadingSceneView", its fields the paths of its parts below its object.
void RegisterLoadingComponents(platform::engine::ComponentRegistry& registry);

}  // namespace app
