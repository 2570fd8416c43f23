#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/control/EventArgs.h"
#include "battle/damage/HealthComponent.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/engine/Random.h"
#include "support/skills/FighterEntityWorld.h"
#include "userdata/MainCharacterData.h"

namespace dungeon_test {

struct HeroDeathCount {
    void Die(const void*, const battle::EventArgs&) { ++deaths; }
    int deaths = 0;
};

// The end of one battle: a world with the dungeon's system over a started
// dungeon of the one stage given, the run's record and a hero of 100
// health that counts its deaths, all three on the blackboard.
class RunEndWorld {
public:
    explicit RunEndWorld(std::unique_ptr<dungeon::Stage> stage);

    std::string DungeonState() const { return dungeonSystem->EnableUpdate() ? "dungeon on" : "dungeon off"; }

    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    userdata::MainCharacterData heroData;
    skills::testing::BeatableFighterRows heroRows;
    platform::engine::Random engineRandom;
    dungeon::UpdateDungeonObjectiveListStageSignal objectiveList;
    dungeon::UpdateDungeonObjectiveStageItemViewSignal objectiveItem;
    battle::FinishSpawnMonsterSignal finishSpawn;
    battle::StartBossWarningEffectSignal bossWarning;
    dungeon::Dungeon dungeonModel;
    dungeon::DungeonService board;
    std::unique_ptr<dungeon::DungeonDataManager> record;
    core::EntityWorld world;
    dungeon::DungeonSystem* dungeonSystem = nullptr;
    HeroDeathCount heroDeaths;
    core::Entity* hero = nullptr;
    battle::HealthComponent* health = nullptr;
};

}  // namespace dungeon_test
