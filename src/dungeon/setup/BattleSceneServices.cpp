/*
 * Resolves the set-up steps' shared services into bare pointers that keep nothing alive; the scene
 * loader alone goes through TryGet, so it is the one a caller must expect to be null.
 */
#include "dungeon/setup/BattleSceneServices.h"

#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

BattleSceneServices BattleSceneServices::Of(const platform::inject::InjectionBinder& binder) {
    return BattleSceneServices{binder.Get<DungeonService>().get(), binder.Get<BattleField>().get(),
                               binder.Get<IBattleModeLogic>().get(), binder.TryGet<SceneLoader>().get()};
}

}  // namespace dungeon
