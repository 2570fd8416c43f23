#include "battle/templates/EntityTemplateManager.h"

#include <any>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "battle/templates/ArenaEnemyTemplate.h"
#include "battle/templates/ArenaMainTemplate.h"
#include "battle/templates/BossTemplate.h"
#include "battle/templates/DropItemTemplate.h"
#include "battle/templates/DropItemTemplateArgs.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "battle/templates/MiniBossTemplate.h"
#include "battle/templates/MobStaticTemplate.h"
#include "battle/templates/NormalMonsterTemplate.h"
#include "battle/templates/PetTemplate.h"
#include "battle/templates/PlayerCorpseTemplate.h"
#include "battle/templates/ProjectileTemplate.h"
#include "battle/templates/RaidCompanionTemplate.h"
#include "battle/templates/RaidMainTemplate.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "platform/memory/ThreadSpares.h"

namespace battle {

namespace {

// The argument list of an item drop, kept for the thread between drops with
// room for its one argument. Made at the templates' load, as drops first
// come in play, and kept with the thread's spares; none once the thread has
// ended them.
core::TemplateArgs* KeptDropArgs() {
    struct WithRoom {
        WithRoom() { args.reserve(1); }
        core::TemplateArgs args;
    };
    thread_local platform::memory::ThreadLocalObject<WithRoom> kept;
    WithRoom* withRoom = kept.OfThisThread();
    return withRoom ? &withRoom->args : nullptr;
}

}  // namespace

template <class Template, class... Args>
void EntityTemplateManager::Register(Args&&... args) {
    entityWorld->SetEntityTemplate(std::string(Template::Name), std::make_unique<Template>(std::forward<Args>(args)...));
}

void EntityTemplateManager::Init(core::EntityWorld& world) {
    entityWorld = &world;
    // In the order of the battle's template table.
    Register<MainCharacterTemplate>(services, fighterBuilds);
    Register<NormalMonsterTemplate>(services, fighterBuilds);
    Register<MobStaticTemplate>(services, fighterBuilds);
    Register<MiniBossTemplate>(services, fighterBuilds);
    Register<BossTemplate>(services, fighterBuilds);
    Register<ProjectileTemplate>(services.dungeonBlackBoard);
    Register<DropItemTemplate>(battleScene);
    Register<PlayerCorpseTemplate>(services, fighterBuilds);
    Register<ArenaEnemyTemplate>(services, fighterBuilds);
    Register<ArenaMainTemplate>(services, fighterBuilds);
    Register<PetTemplate>(services, fighterBuilds);
    Register<RaidMainTemplate>(services, fighterBuilds);
    Register<RaidCompanionTemplate>(services, fighterBuilds);
    KeptDropArgs();
}

core::EntityWorld& EntityTemplateManager::InitialisedWorld() const {
    if (!entityWorld) throw core::InvalidOperationError("Entity templates are not initialised");
    return *entityWorld;
}

core::Entity& EntityTemplateManager::CreateFromTemplate(std::string_view name, const core::TemplateArgs& args) {
    return InitialisedWorld().CreateEntityFromTemplate(name, args);
}

core::Entity* EntityTemplateManager::CreateEntity(std::string_view tag, const BaseHeroTemplateArgs& args) {
    if (!entityWorld) {
        core::DLog::LogError("Entity world null!!!");
        return nullptr;
    }
    // The one argument, a shared copy of the record, is too big for a
    // std::any to hold in itself: the list with its std::any is kept for
    // the thread between builds and filled in place, as fighters come by
    // the wave. Taken for the call: a fighter built while another one
    // builds finds none kept and makes its own.
    thread_local core::TemplateArgs spareArgs;
    core::TemplateArgs templateArgs = std::exchange(spareArgs, {});
    if (templateArgs.empty()) templateArgs.emplace_back(std::shared_ptr<const BaseHeroTemplateArgs>{});
    auto& shared = *std::any_cast<std::shared_ptr<const BaseHeroTemplateArgs>>(&templateArgs[0]);
    shared = args.Share();
    // The copy is dropped once the fighter is built, before an error is
    // logged.
    const auto keep = [&] {
        shared.reset();
        spareArgs = std::move(templateArgs);
    };
    try {
        core::Entity& entity = entityWorld->CreateEntityFromTemplate(tag, templateArgs);
        keep();
        return &entity;
    } catch (const std::exception& error) {
        keep();
        core::DLog::LogException(error);
        return nullptr;
    }
}

core::Entity* EntityTemplateManager::CreateMainCharacter(const MainCharacterTemplateArgs& args) {
    return CreateEntity(MAIN_CHARACTER, args);
}
core::Entity* EntityTemplateManager::CreatePlayerCorpse(const MainCharacterTemplateArgs& args) {
    return CreateEntity(PLAYER_CORPSE, args);
}
core::Entity* EntityTemplateManager::CreateArenaEnemy(const MainCharacterTemplateArgs& args) {
    return CreateEntity(ARENA_ENEMY, args);
}
core::Entity* EntityTemplateManager::CreateArenaCharacter(const MainCharacterTemplateArgs& args) {
    return CreateEntity(ARENA_CHARACTER, args);
}
core::Entity* EntityTemplateManager::CreateRaidCompanion(const MainCharacterTemplateArgs& args) {
    return CreateEntity(RAID_COMPANION, args);
}
core::Entity* EntityTemplateManager::CreateRaidMainCharacter(const MainCharacterTemplateArgs& args) {
    return CreateEntity(RAID_MAIN, args);
}
core::Entity* EntityTemplateManager::CreateNormalMob(const BaseHeroTemplateArgs& args) {
    return CreateEntity(NORMAL_MOB, args);
}
core::Entity* EntityTemplateManager::CreateMobStatic(const BaseHeroTemplateArgs& args) {
    return CreateEntity(MOB_STATIC, args);
}
core::Entity* EntityTemplateManager::CreateMiniBoss(const BaseHeroTemplateArgs& args) {
    return CreateEntity(MINI_BOSS, args);
}
core::Entity* EntityTemplateManager::CreateBoss(const BaseHeroTemplateArgs& args) { return CreateEntity(BOSS, args); }

core::Entity& EntityTemplateManager::CreateItemDropped(const DropItemTemplateArgs& args) {
    // The one argument is the caller's record by address, which a std::any
    // holds in itself; the list is kept for the thread between drops. Taken
    // for the call, as the fighters' list is.
    core::TemplateArgs* spare = KeptDropArgs();
    core::TemplateArgs templateArgs = spare ? std::exchange(*spare, {}) : core::TemplateArgs{};
    templateArgs.assign(1, std::any(&args));
    core::Entity& entity = CreateFromTemplate(ITEM_DROPPED, templateArgs);
    templateArgs.clear();
    if (spare) *spare = std::move(templateArgs);
    return entity;
}

core::Entity& EntityTemplateManager::CreatePet(const BaseHeroTemplateArgs& args) {
    return CreateFromTemplate(PET, {args.Share()});
}

core::Entity& EntityTemplateManager::CreateProjectile(const core::TemplateArgs& templateArgs) {
    return CreateFromTemplate(ProjectileTemplate::Name, templateArgs);
}

}  // namespace battle
