#include "dungeon/ui/DungeonUiComponents.h"

#include "dungeon/commands/CinematicEditorComponents.h"
#include "dungeon/ui/screen/ScreenComponents.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/hud/HUDComponents.h"
#include "dungeon/ui/navigation/NavigationComponents.h"
#include "dungeon/ui/win/WinComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry) {
    RegisterDungeonScreenComponents(registry);
    RegisterCinematicEditorComponents(registry);
    RegisterHUDComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterWinComponents(registry);
    registry.Register("DungeonLosePopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonLosePopup>(); });
    registry.Register("DungeonPausePopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonPausePopup>(); });
    registry.Register("DungeonPickupPopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonPickupPopup>(); });
}

}  // namespace dungeon
