/*
 * Creates the battle's entity template manager and wires it to the services the battle has. The
 * binder constructor turns bound services into the two optional service sets, and Run builds the
 * objects from them: the battle field owns the manager and the fighter builds, while the
 * blackboard gets a plain pointer to the manager. The entity world must be on the blackboard
 * before Run, and the manager receives its build services and scene before Init is called on that
 * world.
 */
#include "dungeon/setup/InitEntityTemplateCmd.h"

#include <memory>

#include "av/sound/SoundManager.h"
#include "battle/ai/tools/AITools.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/fighter/SceneRenderMaterial.h"
#include "battle/movement/CharacterJump.h"
#include "battle/templates/EntityTemplateManager.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/EntityWorld.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

InitEntityTemplateCmd::InitEntityTemplateCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

InitEntityTemplateCmd::InitEntityTemplateCmd(const platform::inject::InjectionBinder& binder)
    : InitEntityTemplateCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          Services services{scene.board, scene.battleField, std::nullopt, std::nullopt,
                            binder.TryGet<platform::engine::Scene>().get(), scene.sceneLoader};
          std::shared_ptr<GameStaticData> playState = binder.Get<GameStaticData>();
          battle::TemplateServices::MaterialSource materials;
          // Without a resources loader the material source stays an empty function. Otherwise the
          // lambda holds the shared pointer, so the loader lives as long as the source does.
          if (const auto loader = binder.TryGet<core::ResourcesLoader>()) {
              materials = [loader](std::string_view path) { return battle::FindSceneMaterial(*loader, path); };
          }
          // The config manager is passed as a function, so it is asked of the game's static data
          // at the time of use and not fixed here; the captured pointer keeps that data alive
          // meanwhile.
          services.templateServices.emplace(
              *scene.board, [playState] { return playState->GetConfigManager(); },
              binder.TryGet<battle::BasicMoveUnlocks>().get(), std::move(materials));
          services.fighterBuilds = BattleFighterBuilds::Services{
              binder.TryGet<core::RoutineRunner>().get(),         binder.TryGet<core::ResourcesLoader>().get(),
              binder.TryGet<core::ScaleGameTimeSignal>().get(),   binder.TryGet<platform::engine::TimeSource>().get(),
              binder.TryGet<av::SoundManager>().get(),           services.scene,
              binder.TryGet<battle::AITools>().get()};
          return services;
      }()) {}

void InitEntityTemplateCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    Required(world, "EntityWorld");
    if (!services.templateServices) ThrowServiceIsNull("TemplateServices");
    BattleField& field = Required(services.battleField, "BattleField");
    field.entityTemplate = std::make_unique<battle::EntityTemplateManager>(*services.templateServices);
    // The fighter world comes with the entity world where the application
    // gives its effect table and skill tables.
    if (services.fighterBuilds && board.GetEntry<battle::FighterWorld*>(battle::FighterWorld::BLACKBOARD_KEY)) {
        field.fighterBuilds = std::make_unique<BattleFighterBuilds>(field, board, *services.fighterBuilds);
        field.entityTemplate->SetFighterBuildServices(field.fighterBuilds->BuildServices());
        // The presentation is optional; a null one leaves the blackboard without an entry from
        // this step.
        if (const auto& presentation = field.fighterBuilds->Presentation()) {
            battle::PresentationServices::Put(board, presentation);
        }
    }
    // The scene may be null, unlike the board, the world and the field, and the manager is then
    // initialised without one.
    if (services.scene) field.entityTemplate->SetBattleScene(*services.scene);
    field.entityTemplate->Init(*world);
    board.SetEntry<battle::EntityTemplateManager*>(DungeonService::Keys::ENTITY_TEMPLATE, field.entityTemplate.get());
}

}  // namespace dungeon
