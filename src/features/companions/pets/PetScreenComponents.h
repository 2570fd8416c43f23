#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// Lets templates name the pet list, the pet manager and the pet panel with
// their parts.
void RegisterPetScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
