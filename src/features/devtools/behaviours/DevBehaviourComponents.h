#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The small developer behaviours and the cloud harnesses, with the fields
// their scenes set. Registered in developer builds only.
void RegisterDevBehaviourComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
