#include "dungeon/setup/InitEntityWorldCmd.h"

#include <memory>

#include "av/sound/SoundManager.h"
#include "battle/DungeonFrameTimeSubcribe.h"
#include "battle/damage/BattleDamagePresentation.h"
#include "battle/fighter/FighterWorld.h"
#include "config/registry/ConfigManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/setup/BattleFighterParts.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

InitEntityWorldCmd::InitEntityWorldCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(services) {}

InitEntityWorldCmd::InitEntityWorldCmd(const platform::inject::InjectionBinder& binder)
    : InitEntityWorldCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          auto& entry = *binder.Get<core::DefaultSystem>("EntryDefaultSystem");
          const auto playState = binder.TryGet<GameStaticData>();
          return Services{scene.board,
                          scene.battleField,
                          binder.Get<battle::DungeonFrameTimeSubcribe>().get(),
                          &entry.GetSubSystem<core::GameLoopSubSytem>(),
                          scene.sceneLoader,
                          binder.TryGet<platform::engine::Scene>().get(),
                          binder.TryGet<core::ResourcesLoader>().get(),
                          binder.TryGet<platform::engine::TimeSource>().get(),
                          binder.TryGet<av::SoundManager>().get(),
                          playState ? playState->GetConfigManager() : nullptr,
                          binder.TryGet<skills::HackToolsForEffector>().get()};
      }()) {}

void InitEntityWorldCmd::Run() {
    BattleField& field = Required(services.battleField, "BattleField");
    battle::DungeonFrameTimeSubcribe& frameTime = Required(services.frameTime, "DungeonFrameTimeSubcribe");
    core::GameLoop& gameLoop = Required(services.gameLoop, "GameLoop");
    field.entityWorld = std::make_unique<core::EntityWorld>(false, true, false);
    Required(services.board, "DungeonService")
        .SetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD, field.entityWorld.get());
    frameTime.SubcribeUpdate(*field.entityWorld);
    gameLoop.RegisterSimTimeObserver(frameTime);
    if (services.scene && services.resources && services.time && services.sounds && services.configManager &&
        services.effectTable) {
        field.fighterParts = std::make_unique<BattleFighterParts>(BattleFighterParts::Services{
            *field.entityWorld, *services.board, field.frame, *services.scene, *services.resources, *services.time,
            *services.sounds, *services.configManager, *services.effectTable});
        field.modifierWorld = &field.fighterParts->Fighters();
        field.damagePresentation = &field.fighterParts->Presentation();
    }
}

}  // namespace dungeon
