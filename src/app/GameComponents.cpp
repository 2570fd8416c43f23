#include "app/GameComponents.h"

#include "app/boot/BootComponents.h"
#include "app/loading/LoadingComponents.h"
#include "battle/BattleComponents.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "dungeon/map/MapComponents.h"
#include "dungeon/setup/BattleSceneComponents.h"
#include "dungeon/ui/InterfaceComponents.h"
#include "ui/dialogs/ShellContentChecks.h"

namespace app {

void RegisterGameComponents(platform::engine::ComponentRegistry& registry, platform::engine::AssetStore& assets,
                            const platform::ui::AtlasLibrary& atlases, const BootServices& boot) {
    battle::RegisterFighterModelComponents(registry, assets);
    config::RegisterLevelTemplateComponents(registry);
    dungeon::RegisterMapComponents(registry);
    dungeon::RegisterBattleSceneComponents(registry);
    dungeon::RegisterInterfaceComponents(registry, atlases);
    ui::RegisterShellComponents(registry);
    RegisterLoadingComponents(registry);
    RegisterBootComponents(registry, boot);
}

}  // namespace app
