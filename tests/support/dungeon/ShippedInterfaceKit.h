#pragma once

#include "platform/ui/Atlas.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon_test {

// Every interface component (widget kit, tweens, battle screen views, pad
// controls) registered over the shipped atlases, as the game registers
// them. Must outlive the registry it filled.
class ShippedInterfaceKit {
public:
    explicit ShippedInterfaceKit(platform::engine::ComponentRegistry& registry);

    platform::ui::AtlasLibrary atlases;
};

}  // namespace dungeon_test
