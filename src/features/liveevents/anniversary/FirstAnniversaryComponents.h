#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The anniversary calendar, the quest screen and the badges of the
// anniversary's buttons.
void RegisterFirstAnniversaryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
