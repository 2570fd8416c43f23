#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The demon invasion's and the war event's screens, rows and badges.
void RegisterLiveEventComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
