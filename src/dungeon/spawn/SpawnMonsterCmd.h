#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/signals/DungeonSpawnSignals.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "dungeon/spawn/MobSpawnInfo.h"
#include "platform/inject/Command.h"

namespace battle {
class EntityTemplateManager;
}
namespace config {
class ConfigManager;
class MonsterConfig;
class MonsterData;
}  // namespace config
namespace core {
class BlackBoard;
class Entity;
class ResourcesLoader;
}  // namespace core
namespace platform::engine {
class Scene;
class SceneTemplate;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class IBattleModeLogic;

// The monster templates by the type text of the monster's level row.
enum class MonsterTemplateKind { NormalMob = 0, Boss = 1, MiniBoss = 2, MobStatic = 3 };

// The kind a type text selects ("mob", "boss", "miniboss" ... ; anything
// else is an ordinary monster) and the health bar it shows.
MonsterTemplateKind MonsterTemplateKindOf(std::string_view typeText);
battle::HpBarType HpBarOf(MonsterTemplateKind kind);

// The battle's command on SpawnMonsterSignal: spawns the monster of the
// request with its data from the request or the mode, its template loaded,
// placed (held to the ground when its basic stats say so), built by the
// template of its type, its passive skills cast, then the success callback
// and the finished-spawn signal. A monster without level stats, a template
// that does not load and one that cannot be built are logged and nothing
// follows. The command keeps itself until its load has been answered.
class SpawnMonsterCmd final
    : public platform::inject::Command<MobSpawnInfo, std::function<void(core::Entity*)>> {
public:
    struct Services {
        core::ResourcesLoader* resourcesLoader = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        std::shared_ptr<const config::MonsterConfig> monsterConfig;
        const core::BlackBoard* dungeonBlackBoard = nullptr;
        platform::engine::Scene* scene = nullptr;
        battle::EntityTemplateManager* templates = nullptr;
        battle::FinishSpawnMonsterSignal* finishSpawnMonsterSignal = nullptr;
    };
    using SpawnSuccess = std::function<void(core::Entity*)>;

    // A missing service throws "{0} is null".
    explicit SpawnMonsterCmd(Services services);
    // The battle scene's services: the application's loader, scene and
    // configuration, the mode, the blackboard and its entity templates.
    explicit SpawnMonsterCmd(const platform::inject::InjectionBinder& binder);

    void Execute(MobSpawnInfo mobSpawnInfo, SpawnSuccess onSpawnSuccess) override;

    // Casts, in list order, every equipped skill whose place in the
    // monster's full skill list (active skills, then passive ones) holds a
    // passive skill.
    void CastPassiveSkills(core::Entity& monster, int32_t groupId, int32_t subId) const;

private:
    // The path of the monster's template, in a reserved room of the
    // battle's monster pool when the thread's spares have none fitting.
    std::string TemplatePathOf(const config::MonsterData& monsterData) const;
    void Spawn(const MobSpawnInfo& mobSpawnInfo, const std::shared_ptr<config::MonsterData>& monsterData,
               const platform::engine::SceneTemplate& characterTemplate, const SpawnSuccess& onSpawnSuccess);

    Services services_;
};

}  // namespace dungeon
