#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// Lets templates name the pet list, the pet manager, the pet panel and the
// pet slot with their parts.
void RegisterPetScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
