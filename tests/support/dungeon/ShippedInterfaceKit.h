#pragma once

#include "platform/ui/Atlas.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon_test {

// The widget kit and its tweens registered over the shipped atlases, as the
// game registers them for the battle screen's templates. Must outlive the
// registry it filled.
class ShippedInterfaceKit {
public:
    explicit ShippedInterfaceKit(platform::engine::ComponentRegistry& registry);

    platform::ui::AtlasLibrary atlases;
};

}  // namespace dungeon_test
