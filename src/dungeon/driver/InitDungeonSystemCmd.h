#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/setup/DungeonSetupCommand.h"

namespace config {
class ConfigManager;
}
namespace config::Configs {
class DungeonConfig;
}
namespace core {
class Entity;
class ResourcesLoader;
}  // namespace core
namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class BattleRandom;
class DefaultMonsterSpawner;
class HackToolsForEffector;
class ModifierWorld;
}  // namespace skills

namespace dungeon {

class AchievementLogic;
class DailyQuestLogic;
class DefaultCharacter;
class DefaultEnvironment;
class DefaultGameObjectSpawner;
class Dungeon;
class DungeonConfigCacheData;
class DungeonPartRegistry;
class DungeonService;
class EntityDeathListener;
class HeroDeathListener;
class IBattleModeLogic;
class MonsterDeathListener;
class SpawnedMonsterList;
struct OnSelectChallengeBuffCompletedSignal;

// What the dungeon set-up builds for one battle, owned together and bound
// in the scene's binder; members go in reverse order, so the parts that
// listen to the dungeon leave before it, and the dungeon before the
// environment its parts read.
struct InstalledDungeon {
    InstalledDungeon();
    ~InstalledDungeon();

    std::vector<platform::engine::SceneObject*> gates;
    std::unique_ptr<DefaultCharacter> character;
    std::unique_ptr<DefaultGameObjectSpawner> spawner;
    std::unique_ptr<DefaultEnvironment> environment;
    std::unique_ptr<DungeonPartRegistry> registry;
    std::unique_ptr<Dungeon> dungeon;
    std::unique_ptr<SpawnedMonsterList> spawnedMonsterList;
    std::shared_ptr<EntityDeathListener> deathListener;
    std::shared_ptr<MonsterDeathListener> monsterDeathListener;
    std::shared_ptr<HeroDeathListener> heroDeathListener;
    std::unique_ptr<skills::DefaultMonsterSpawner> skillMonsterSpawner;
};

// A set-up step of every mode, after the hero's spawn and the camera's
// target: loads one gate collider per gate of the map's dungeon definition
// (named "Gate" and the gate's id, at x = its first cookie), then builds the
// dungeon of the mode's current id with the environment, the hero as the
// dungeon sees it, the scene-object spawner and the ticket list, and puts
// the dungeon system and the state monitor into layer 9 of the entity
// world, and the kill-target indicators into layer 21. It holds the sequence until every gate has answered; a gate that
// failed to load takes the player out of the battle with an error naming
// its path.
class InitDungeonSystemCmd final : public DungeonSetupCommand {
public:
    struct Services {
        IBattleModeLogic* battleModeLogic = nullptr;
        core::ResourcesLoader* resourcesLoader = nullptr;
        const config::Configs::DungeonConfig* dungeonConfig = nullptr;
        skills::HackToolsForEffector* effectTable = nullptr;
        platform::engine::Scene* scene = nullptr;
        DungeonService* board = nullptr;
        // The scene's binder: signals come from it, the dungeon's parts go
        // into it.
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        skills::BattleRandom* battleRandom = nullptr;
        const DungeonConfigCacheData* configCache = nullptr;
        // Only the daily challenge's level-up activator needs it.
        OnSelectChallengeBuffCompletedSignal* onSelectChallengeBuffCompleted = nullptr;
        // Without both, no achievement or daily quest hears the battle's
        // deaths.
        AchievementLogic* achievementLogic = nullptr;
        DailyQuestLogic* dailyQuestLogic = nullptr;
        // The tables the mode builds its monsters from tell the bosses; none
        // counts no boss.
        std::shared_ptr<config::ConfigManager> configManager;
        SceneLoader* sceneLoader = nullptr;
        // The fighters the kill-target effects are played on.
        skills::ModifierWorld* modifierWorld = nullptr;
    };

    explicit InitDungeonSystemCmd(Services services);
    explicit InitDungeonSystemCmd(const platform::inject::InjectionBinder& binder);

    // Builds and installs everything, then releases the sequence.
    void InitDungeon(core::Entity& mainCharacter, std::vector<platform::engine::SceneObject*> gates,
                     int32_t dungeonId, core::Entity& camera);

private:
    void Run() override;
    void OnGateAnswered();

    Services services_;
    int32_t dungeonId_ = 0;
    core::Entity* mainCharacter_ = nullptr;
    core::Entity* camera_ = nullptr;
    std::size_t gateCount_ = 0;
    std::size_t answered_ = 0;
    std::vector<platform::engine::SceneObject*> gates_;
    std::vector<std::string> missingPaths_;
};

}  // namespace dungeon
