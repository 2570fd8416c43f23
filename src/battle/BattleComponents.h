#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// The scene components of the battle that templates may name.
void RegisterBattleComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
