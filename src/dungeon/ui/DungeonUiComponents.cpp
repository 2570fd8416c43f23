#include "dungeon/ui/DungeonUiComponents.h"

#include "dungeon/commands/CinematicEditorComponents.h"
#include "dungeon/ui/DungeonInterfaceView.h"
#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/HpPotionView.h"
#include "dungeon/ui/navigation/NavigationComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DungeonInterfaceView", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<DungeonInterfaceView>().inputContainerName = fields.String("inputContainer", "");
    });
    registry.Register("HpPotionView", [](SceneObject& object, const ComponentFields&) {
        object.AddComponent<HpPotionView>();
    });
    RegisterCinematicEditorComponents(registry);
    RegisterNavigationComponents(registry);
    registry.Register("BossNamePopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<BossNamePopup>(); });
    registry.Register("DungeonLosePopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonLosePopup>(); });
    registry.Register("DungeonPausePopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonPausePopup>(); });
    registry.Register("DungeonPickupPopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonPickupPopup>(); });
    registry.Register("DungeonWinBonusRewardPopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonWinBonusRewardPopup>(); });
    registry.Register("DungeonWinPopup", [](SceneObject& object, const ComponentFields&) { object.AddComponent<DungeonWinPopup>(); });
}

}  // namespace dungeon
