#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// The daily challenge's battle views that templates name.
void RegisterDailyChallengeComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
