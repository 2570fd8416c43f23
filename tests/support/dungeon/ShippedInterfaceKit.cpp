/*
 * Loads the shipped atlases first, then registers the interface components over them, so that
 * registration receives an already filled library.
 */
#include "support/dungeon/ShippedInterfaceKit.h"

#include <filesystem>

#include "dungeon/ui/InterfaceComponents.h"

namespace dungeon_test {

ShippedInterfaceKit::ShippedInterfaceKit(platform::engine::ComponentRegistry& registry) {
    atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
    dungeon::RegisterInterfaceComponents(registry, atlases);
}

}  // namespace dungeon_test
