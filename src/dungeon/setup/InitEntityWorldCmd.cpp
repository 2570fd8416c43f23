/*
 * Creates the entity world and connects it to the game loop: the battle field owns the world, the
 * blackboard points to it, the frame-time observer drives it, and the loop drives the observer.
 * Steps that read ENTITY_WORLD have to run after this one.
 */
#include "dungeon/setup/InitEntityWorldCmd.h"

#include <memory>

#include "battle/DungeonFrameTimeSubcribe.h"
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
          return Services{scene.board, scene.battleField, binder.Get<battle::DungeonFrameTimeSubcribe>().get(),
                          &entry.GetSubSystem<core::GameLoopSubSytem>(), scene.sceneLoader};
      }()) {}

void InitEntityWorldCmd::Run() {
    BattleField& field = Required(services.battleField, "BattleField");
    // The observer and the loop are resolved before the world is made, so if either is missing the
    // field keeps what it had.
    battle::DungeonFrameTimeSubcribe& frameTime = Required(services.frameTime, "DungeonFrameTimeSubcribe");
    core::GameLoop& gameLoop = Required(services.gameLoop, "GameLoop");
    field.entityWorld = std::make_unique<core::EntityWorld>(false, true, false);
    Required(services.board, "DungeonService")
        .SetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD, field.entityWorld.get());
    // The world is subscribed before the observer is registered with the loop, so the observer
    // already has it at the first simulation step it receives.
    frameTime.SubcribeUpdate(*field.entityWorld);
    gameLoop.RegisterSimTimeObserver(frameTime);
}

}  // namespace dungeon
