#pragma once

#include "app/boot/BootServices.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace app {

// The components of the boot and title scenes, over what they reach of the
// running game (nothing, for the content check).
void RegisterBootComponents(platform::engine::ComponentRegistry& registry, const BootServices& services);
// The title's progress bar, a template of the local interface root.
void RegisterTitleProgressBarComponent(platform::engine::ComponentRegistry& registry);

}  // namespace app
