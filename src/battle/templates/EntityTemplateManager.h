#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/FighterBuildServices.h"
#include "battle/templates/TemplateServices.h"
#include "core/ecs/IEntityTemplate.h"

namespace platform::engine {
class Scene;
}

namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace battle {

class DropItemTemplateArgs;

// Registers the battle's entity templates in the battle's entity world once
// per battle scene (the dungeon's set-up keeps it on the blackboard under
// ENTITY_TEMPLATE), and creates entities of each kind from them, so callers
// never name a template.
class EntityTemplateManager {
public:
    // The registered names of the kinds created here.
    static constexpr std::string_view MAIN_CHARACTER = "MainChracter";
    static constexpr std::string_view NORMAL_MOB = "NormalMob";
    static constexpr std::string_view MOB_STATIC = "mob_static";
    static constexpr std::string_view MINI_BOSS = "miniBoss";
    static constexpr std::string_view BOSS = "Boss";
    static constexpr std::string_view ITEM_DROPPED = "Hero";
    static constexpr std::string_view PLAYER_CORPSE = "PlayerCorpse";
    static constexpr std::string_view ARENA_ENEMY = "ArenaEnemy";
    static constexpr std::string_view ARENA_CHARACTER = "ArenaCharacterTemplate";
    static constexpr std::string_view PET = "pet";
    static constexpr std::string_view RAID_MAIN = "RaidMainTemplate";
    static constexpr std::string_view RAID_COMPANION = "RaidCompanion";

    // The services outlive the manager; the templates build with them.
    explicit EntityTemplateManager(TemplateServices services) : services(std::move(services)) {}

    // Keeps the world and registers every template in it, in a fixed order.
    // Once per world: the world refuses a name registered twice.
    void Init(core::EntityWorld& world);
    // The battle-wide parts the monsters' and pets' skill factories are
    // assembled from, and the scene dropped items are made in; set before
    // Init.
    void SetFighterBuildServices(FighterBuildServices buildServices) { fighterBuilds = std::move(buildServices); }
    void SetBattleScene(platform::engine::Scene& scene) { battleScene = &scene; }

    // The fighter built by the named template from the arguments; none, with
    // the log line "Entity world null!!!", before Init. A failed build is
    // logged and gives none.
    core::Entity* CreateEntity(std::string_view tag, const BaseHeroTemplateArgs& args);

    core::Entity* CreateMainCharacter(const MainCharacterTemplateArgs& args);
    core::Entity* CreatePlayerCorpse(const MainCharacterTemplateArgs& args);
    core::Entity* CreateArenaEnemy(const MainCharacterTemplateArgs& args);
    core::Entity* CreateArenaCharacter(const MainCharacterTemplateArgs& args);
    core::Entity* CreateRaidCompanion(const MainCharacterTemplateArgs& args);
    core::Entity* CreateRaidMainCharacter(const MainCharacterTemplateArgs& args);
    core::Entity* CreateNormalMob(const BaseHeroTemplateArgs& args);
    core::Entity* CreateMobStatic(const BaseHeroTemplateArgs& args);
    core::Entity* CreateMiniBoss(const BaseHeroTemplateArgs& args);
    core::Entity* CreateBoss(const BaseHeroTemplateArgs& args);
    // A pet from its arguments. Requires Init.
    core::Entity& CreatePet(const BaseHeroTemplateArgs& args);
    // A dropped item from its arguments, read during the call. Requires Init.
    core::Entity& CreateItemDropped(const DropItemTemplateArgs& args);

    // A projectile entity from the caller's argument array, handed to the
    // template unchanged. Requires Init.
    core::Entity& CreateProjectile(const core::TemplateArgs& templateArgs);

private:
    template <class Template, class... Args>
    void Register(Args&&... args);
    core::EntityWorld& InitialisedWorld() const;
    core::Entity& CreateFromTemplate(std::string_view name, const core::TemplateArgs& args);

    TemplateServices services;
    FighterBuildServices fighterBuilds;
    platform::engine::Scene* battleScene = nullptr;
    core::EntityWorld* entityWorld = nullptr;
};

}  // namespace battle
