/*
 * Fills one component registry by passing it to each group's own registration function, along with
 * the atlas library for the three groups that take it.
 */
#include "dungeon/ui/InterfaceComponents.h"

#include "dungeon/ui/DungeonUiComponents.h"
#include "dungeon/ui/arena/DuelArenaStartWarningContainer.h"
#include "dungeon/ui/arena/DuelArenaWinStarView.h"
#include "dungeon/ui/controls/DungeonControlComponents.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/UiComponents.h"

namespace dungeon {

// A template that uses a component outside these groups needs its caller to register that on the
// same registry, as CheckInterfaceTemplates does for the cameras.
void RegisterInterfaceComponents(platform::engine::ComponentRegistry& registry,
                                 const platform::ui::AtlasLibrary& atlases) {
    RegisterDungeonUiComponents(registry, atlases);
    RegisterDungeonControlComponents(registry, atlases);
    RegisterDuelArenaWinStarComponents(registry);
    RegisterDuelArenaStartWarningComponents(registry);
    platform::ui::RegisterUiComponents(registry, atlases);
    platform::tween::RegisterTweenComponents(registry);
}

}  // namespace dungeon
