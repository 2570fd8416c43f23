#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// The daily challenge's screen components, by the names their templates use.
void RegisterChallengeScreenComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
