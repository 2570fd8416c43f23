#include "dungeon/setup/InitEntityTemplateCmd.h"

#include <memory>

#include "battle/movement/CharacterJump.h"
#include "battle/templates/EntityTemplateManager.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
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
          services.templateServices.emplace(
              *scene.board, [playState] { return playState->GetConfigManager(); },
              binder.TryGet<battle::BasicMoveUnlocks>().get());
          if (const auto builds = binder.TryGet<battle::FighterBuildServices>()) services.fighterBuilds = *builds;
          return services;
      }()) {}

void InitEntityTemplateCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    Required(world, "EntityWorld");
    if (!services.templateServices) ThrowServiceIsNull("TemplateServices");
    BattleField& field = Required(services.battleField, "BattleField");
    field.entityTemplate = std::make_unique<battle::EntityTemplateManager>(*services.templateServices);
    if (services.fighterBuilds) field.entityTemplate->SetFighterBuildServices(*services.fighterBuilds);
    if (services.scene) field.entityTemplate->SetBattleScene(*services.scene);
    field.entityTemplate->Init(*world);
    board.SetEntry<battle::EntityTemplateManager*>(DungeonService::Keys::ENTITY_TEMPLATE, field.entityTemplate.get());
}

}  // namespace dungeon
