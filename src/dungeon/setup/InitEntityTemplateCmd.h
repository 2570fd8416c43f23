#pragma once

#include <optional>

#include "battle/templates/TemplateServices.h"
#include "dungeon/setup/BattleFighterBuilds.h"
#include "dungeon/setup/DungeonSetupCommand.h"

namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonService;

// A set-up step: the battle's entity template manager, registered in the
// world on the blackboard's ENTITY_WORLD and stored under ENTITY_TEMPLATE,
// with the battle's fighter builds where the battle has a fighter world.
class InitEntityTemplateCmd final : public DungeonSetupCommand {
public:
    struct Services {
        DungeonService* board = nullptr;
        BattleField* battleField = nullptr;
        // What fighters are built with; the blackboard is the battle's.
        std::optional<battle::TemplateServices> templateServices;
        // The application's parts fighters' skills and AI are built with;
        // none where the battle builds no fighter that casts.
        std::optional<BattleFighterBuilds::Services> fighterBuilds;
        // Where dropped items are made.
        platform::engine::Scene* scene = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitEntityTemplateCmd(Services services);
    // The fighter builds' parts and the hero's move unlocks are taken from
    // the binder where bound.
    explicit InitEntityTemplateCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
