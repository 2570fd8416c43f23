/*
 * Collects the battle scene's services once as raw pointers and looks up the rest through them on
 * demand. The run record, the signal registry and the monster table are asked for at each call, so
 * a value set after Of ran is still found.
 */
#include "dungeon/ui/screen/ScreenServices.h"

#include "av/sound/SoundManager.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

ScreenServices ScreenServices::Of(const platform::inject::InjectionBinder& binder) {
    // Only raw pointers are kept and the binder's shared pointers are dropped here, so the struct
    // owns nothing and must not be used after the bindings are gone.
    return ScreenServices{binder.TryGet<DungeonService>().get(), binder.TryGet<GameStaticData>().get(),
                          binder.TryGet<av::SoundManager>().get(), binder.TryGet<core::ResourcesLoader>().get(),
                          binder.TryGet<IBattleModeLogic>().get()};
}

DungeonDataManager* ScreenServices::RunRecord() const {
    return board ? keptRunRecord.Get(*board) : nullptr;
}

DungeonSignalManager* ScreenServices::Signals() const {
    return board ? board->GetEntry<DungeonSignalManager*>(DungeonService::Keys::DUNGEON_SIGNAL_MANAGER) : nullptr;
}

std::shared_ptr<const config::MonsterConfig> ScreenServices::Monsters() const {
    if (!playState) return nullptr;
    // The configuration manager is asked for anew each time, so callers should not assume two
    // calls return the same table.
    const auto configs = playState->GetConfigManager();
    return configs ? configs->GetConfig<config::MonsterConfig>() : nullptr;
}

}  // namespace dungeon
