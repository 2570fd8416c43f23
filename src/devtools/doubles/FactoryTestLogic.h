#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/definition/DungeonDefinition.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/factory/DungeonPartRegistry.h"

namespace platform::engine {
class Scene;
}

namespace skills {
class BattleRandom;
}

namespace dungeon {
class Dungeon;
}

namespace devtools {

class BenchSpawner;

// Builds a dungeon through the dungeon factory from an in-code definition,
// by the full class names its parts give, through the game's closed
// registry of stage parts, and logs it. A class name the registry lacks
// fails the build with the registry's message.
class FactoryTestLogic {
public:
    // One named part of the definition: an id, its full class name, its cookies.
    struct Part {
        int32_t id = 0;
        std::string className;
        std::vector<std::string> cookies;
    };
    // A challenge: its wave and the ids of its start and main triggers.
    struct ChallengePart {
        int32_t id = 0;
        int32_t startTriggerId = 0;
        int32_t mainTriggerId = 0;
    };

    // Dungeon 1 of one stage, which holds every goal, losing condition and
    // challenge of the lists; no gate and no stage activator, since one stage
    // needs neither.
    class TestDungeonConfig final : public config::Configs::DungeonConfig {
    public:
        // Two kill goals, a 20 s countdown and the hero's death, two
        // challenges of a wait and a spawn over time.
        static TestDungeonConfig Default();

        std::vector<Part> goals;
        std::vector<Part> losingConditions;
        std::vector<ChallengePart> challenges;
        std::vector<Part> triggers;

        std::vector<const config::Configs::Dungeon*> DungeonsList() const override;
        // Throws "Cannot find dungeon of id <id>".
        const config::Configs::Dungeon& GetDungeonById(int32_t dungeonId) const override;
        std::vector<const config::Configs::Stage*> StagesList() const override;
        // Throws "Cannot find stage of id <id>".
        const config::Configs::Stage& GetStageById(int32_t stageId) const override;
        const config::Configs::Gate& GetGateById(int32_t gateId) const override;
        std::vector<const config::Configs::Gate*> GatesList() const override { return {}; }
        const config::Configs::StageActivator& GetStageActivatorById(int32_t stageActivatorId) const override;
        std::vector<const config::Configs::StageActivator*> StageActivatorsList() const override { return {}; }
        std::vector<config::MonsterId> FindMonsterIdsSpawnInDungeon(int32_t dungeonId) const override;

        TestDungeonConfig();
        ~TestDungeonConfig() override;
        TestDungeonConfig(TestDungeonConfig&&) noexcept;
        TestDungeonConfig& operator=(TestDungeonConfig&&) noexcept;

    private:
        class Views;
        // The definition elements over the lists, made when asked for.
        std::unique_ptr<Views> views;
    };

    FactoryTestLogic(platform::engine::Scene& scene, TestDungeonConfig definition);
    ~FactoryTestLogic();
    FactoryTestLogic(const FactoryTestLogic&) = delete;
    FactoryTestLogic& operator=(const FactoryTestLogic&) = delete;

    // The scene's start: the hero, the environment, the registry, then
    // dungeon 1 through the factory; logs its description.
    void Start();

    dungeon::Dungeon& Built() { return *built; }
    dungeon::DefaultEnvironment& Environment() { return *defaultEnvironment; }

private:
    platform::engine::Scene& scene;
    TestDungeonConfig definition;
    std::unique_ptr<skills::BattleRandom> battleRandom;
    std::unique_ptr<BenchSpawner> spawner;
    std::unique_ptr<dungeon::GameObjectCharacter> hero;
    std::unique_ptr<dungeon::DefaultEnvironment> defaultEnvironment;
    dungeon::DungeonPartRegistry registry;
    std::unique_ptr<dungeon::Dungeon> built;
};

}  // namespace devtools
