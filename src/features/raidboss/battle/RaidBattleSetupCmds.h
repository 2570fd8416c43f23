#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/modes/raid/RaidTeamData.h"
#include "dungeon/setup/AbsSpawnCharacterCmd.h"
#include "dungeon/setup/BattleInterfaceSetupCmds.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/setup/PreloadSkillPrefab.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "platform/inject/Command.h"

namespace battle {
class EntityTemplateManager;
}
namespace core {
class BlackBoard;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class BattleField;
class DungeonService;
class RaidBattleData;
class RaidBossModeLogic;
struct SpawnRaidCompanionSignal;

// A companion to spawn: its hero and its place in the party (carried, not
// used for placement).
struct SpawnRaidCompanionParameter {
    SpawnRaidCompanionParameter(std::shared_ptr<userdata::MainCharacterData> mainCharacterData, int32_t companionIndex)
        : mainCharacterData(std::move(mainCharacterData)), companionIndex(companionIndex) {}
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    int32_t companionIndex = 0;
};

}  // namespace dungeon

namespace features {

// A set-up step of a raid battle: the battle's damage records and its pet
// rule (from the raid table's constants), fed by the damage system's hits
// and deaths and kept on the battle's board under "raidBattleData" and
// "raidBattleLogic". The damage system's listeners own both, so they last
// exactly as long as the battle's world. Needs the battle-field systems.
class InitRaidBattleSystemCmd final : public dungeon::DungeonSetupCommand {
public:
    explicit InitRaidBattleSystemCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    dungeon::DungeonService* board;
    bool disablePetAfterCharacterDie;
};

// A set-up step of a raid battle: the damage panel as a child of the battle
// interface, anchored to it with no offset, reading the battle's records.
class InitRaidBossInterfaceCmd final : public dungeon::DungeonSetupCommand {
public:
    explicit InitRaidBossInterfaceCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    dungeon::BattleInterfaceServices services;
};

// The raid's hero spawn: the team's hero on one of the room's spawn points
// (drawn with the battle's draws), built by the raid hero's template, then
// recorded first in the battle's damage records.
class SpawnRaidMainCharacterCmd final : public dungeon::SpawnMainCharacterCmd {
public:
    explicit SpawnRaidMainCharacterCmd(const platform::inject::InjectionBinder& binder);

    platform::engine::Vector3 PositionSpawn() override;
    void CreateEntityFinish(core::Entity& entity) override;

private:
    core::Entity* BuildHero(const battle::MainCharacterTemplateArgs& args) override;

    dungeon::BattleField* battleField;
};

// A set-up step of a raid battle: the team's companions one at a time, in
// team order: each one's skill templates are preloaded (their effects join
// the battle's effect pool), then its spawn is asked for; the sequence goes
// on once the last spawn was asked for. A preload that fails takes the
// player out of the battle.
class InitRaidCompanionsCmd final : public dungeon::DungeonSetupCommand {
public:
    explicit InitRaidCompanionsCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;
    void Next();
    void OnPreloaded(const dungeon::RaidTeamData::Companion& companion);

    dungeon::PreloadSkillPrefab::Services preload;
    std::vector<dungeon::RaidTeamData::Companion> companions;
    std::size_t next = 0;
    std::shared_ptr<dungeon::SpawnRaidCompanionSignal> spawn;
    std::shared_ptr<dungeon::PreloadSkillPrefab> preloader;
};

// Spawns one companion for its signal: its hero on one of the room's spawn
// points, built by the companion template with its pet, then recorded in
// the battle's damage records.
class SpawnRaidCompanionCmd final : public platform::inject::Command<std::shared_ptr<const dungeon::SpawnRaidCompanionParameter>> {
public:
    class Spawn final : public dungeon::AbsSpawnCharacterCmd {
    public:
        Spawn(AbsSpawnCharacterCmd::Services services, dungeon::BattleField& battleField,
              std::shared_ptr<userdata::MainCharacterData> companion);

        std::shared_ptr<userdata::MainCharacterData> MainCharacterData() override { return companion; }
        platform::engine::Vector3 PositionSpawn() override;
        core::Entity* CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) override;
        void CreateEntityFinish(core::Entity& entity) override;

    private:
        dungeon::DungeonService& board;
        dungeon::BattleField& battleField;
        std::shared_ptr<userdata::MainCharacterData> companion;
    };

    explicit SpawnRaidCompanionCmd(const platform::inject::InjectionBinder& binder);

    // A missing parameter or hero throws "{0} is null".
    void Execute(std::shared_ptr<const dungeon::SpawnRaidCompanionParameter> parameter) override;

private:
    dungeon::AbsSpawnCharacterCmd::Services services;
    dungeon::BattleField* battleField;
};

// The raid's set-up steps and its companion spawn for every raid battle
// (RaidBattleSteps) in the application's binder; once.
void BindRaidBattle(platform::inject::InjectionBinder& application);

}  // namespace features
