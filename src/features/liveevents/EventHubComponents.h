#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The components of the event hub with its panels, the login calendars and
// the event token shop.
void RegisterEventHubComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
