#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The demon invasion's, the war event's and the anniversary's screens, rows
// and badges, and the hub's event and mastery badges.
void RegisterLiveEventComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
