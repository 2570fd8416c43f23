/*
 * Gathers the component registrations of the dungeon's interface behind one call. The caller's
 * registry is handed to each area's own function in turn, and nothing is stored here.
 */
#include "dungeon/ui/DungeonUiComponents.h"

#include "dungeon/commands/CinematicEditorComponents.h"
#include "dungeon/memoryshard/MemoryShardEffectConfig.h"
#include "dungeon/modes/daily/DailyChallengeComponents.h"
#include "dungeon/ui/corpse/CorpseComponents.h"
#include "dungeon/ui/screen/ScreenComponents.h"
#include "dungeon/ui/death/DeathComponents.h"
#include "dungeon/ui/hud/HUDComponents.h"
#include "dungeon/ui/inventory/InventoryComponents.h"
#include "dungeon/ui/navigation/NavigationComponents.h"
#include "dungeon/ui/tutorial/TutAnchorView.h"
#include "dungeon/ui/win/WinComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"

namespace dungeon {

void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry,
                                 const platform::ui::AtlasLibrary& atlases) {
    // Of these calls, only this one also needs the atlas library; the others work from the
    // registry alone. A component whose area is not called from this function has to be registered
    // elsewhere before the registry can know it.
    RegisterDungeonScreenComponents(registry, atlases);
    RegisterCinematicEditorComponents(registry);
    RegisterHUDComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterTutAnchorComponents(registry);
    RegisterWinComponents(registry);
    RegisterInventoryComponents(registry);
    RegisterDeathComponents(registry);
    RegisterCorpseComponents(registry);
    RegisterDailyChallengeComponents(registry);
    RegisterMemoryShardEffectConfigComponent(registry);
}

}  // namespace dungeon
