#include "dungeon/ui/DungeonUiComponents.h"

#include "dungeon/commands/CinematicEditorComponents.h"
#include "dungeon/ui/screen/ScreenComponents.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/death/DeathComponents.h"
#include "dungeon/ui/hud/HUDComponents.h"
#include "dungeon/ui/navigation/NavigationComponents.h"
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
    RegisterDeathComponents(registry);
    registry.Register("DungeonWinBonusRewardPopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonWinBonusRewardPopup>(); });
    registry.Register("DungeonWinPopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonWinPopup>(); });
}

}  // namespace dungeon
