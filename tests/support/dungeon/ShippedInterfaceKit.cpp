#include "support/dungeon/ShippedInterfaceKit.h"

#include <filesystem>

#include "platform/tween/TweenComponents.h"
#include "platform/ui/UiComponents.h"

namespace dungeon_test {

ShippedInterfaceKit::ShippedInterfaceKit(platform::engine::ComponentRegistry& registry) {
    atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
    platform::ui::RegisterUiComponents(registry, atlases);
    platform::tween::RegisterTweenComponents(registry);
}

}  // namespace dungeon_test
