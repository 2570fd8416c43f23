#pragma once

#include "app/boot/BootServices.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace app {

// The components of the boot and title scenes and of the title's progress
// bar, over what they reach of the running game.
void RegisterBootComponents(platform::engine::ComponentRegistry& registry, const BootServices& services);

}  // namespace app
