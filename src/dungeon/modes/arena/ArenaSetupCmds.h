#pragma once

#include <memory>

#include "dungeon/setup/AbsSpawnCharacterCmd.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/setup/PreloadSkillPrefab.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"

namespace platform::inject {
class InjectionBinder;
}

// The arena duel's own set-up steps.
namespace dungeon {

class ArenaModeLogic;
class BattleField;
struct DisableInputAndAISignal;
struct OnSpawnLeftArenaCharacterSignal;
struct OnSpawnRightArenaCharacterSignal;
struct StopAllAISignal;

// The running duel's mode; throws when the battle is not a duel.
ArenaModeLogic& ArenaModeOf(IBattleModeLogic* battleModeLogic);

// The player's fighter: input and AI go off until the opening ends, then
// the duel's left hero is built by the arena character template at the
// layout's hero position; it becomes the battle's main character and the
// input's main entity, and the left side is announced with it.
class SpawnArenaMainCharacterCmd final : public SpawnMainCharacterCmd {
public:
    explicit SpawnArenaMainCharacterCmd(const platform::inject::InjectionBinder& binder);

    platform::engine::Vector3 PositionSpawn() override;
    void CreateEntityFinish(core::Entity& entity) override;

private:
    void BeforeSpawn() override;
    core::Entity* BuildHero(const battle::MainCharacterTemplateArgs& args) override;

    std::shared_ptr<DisableInputAndAISignal> disableInputAndAi;
    std::shared_ptr<OnSpawnLeftArenaCharacterSignal> onSpawnLeft;
};

// The opponent's fighter: the duel's right hero built by the arena enemy
// template at the layout's enemy position, facing left; the right side is
// announced with it.
class SpawnArenaEnemyCmd final : public AbsSpawnCharacterCmd {
public:
    explicit SpawnArenaEnemyCmd(const platform::inject::InjectionBinder& binder);

    std::shared_ptr<userdata::MainCharacterData> MainCharacterData() override;
    platform::engine::Vector3 PositionSpawn() override;
    core::Entity* CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) override;
    void CreateEntityFinish(core::Entity& entity) override;

private:
    ArenaModeLogic& mode;
    DungeonService& board;
    BattleField& battleField;
    std::shared_ptr<OnSpawnRightArenaCharacterSignal> onSpawnRight;
};

// Preloads the opponent's skill, weapon and relic templates, holding the
// sequence; their effects join the battle's effect pool, warmed up. Paths
// that failed to load take the player out of the battle, naming them.
class ArenaPreloadSkillPrefabCommand final : public DungeonSetupCommand {
public:
    explicit ArenaPreloadSkillPrefabCommand(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    PreloadSkillPrefab::Services preload;
    std::shared_ptr<PreloadSkillPrefab> preloader;
};

// Ties the opponent's death to the stage goal: the environment's own check
// of the stage's monsters goes off, and the death of an enemy-group fighter
// marks all of them dead.
class ArenaEnemeyDeathListenerCmd final : public DungeonSetupCommand {
public:
    explicit ArenaEnemeyDeathListenerCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    const platform::inject::InjectionBinder& binder;
    DungeonService* board;
};

// The duel's finish: the arena music from its start without fading, no
// ambience, and the AI system allowed to run (it stays frozen with the
// battle's systems until the opening ends).
class ArenaModeFinishSetupDungeonCmd final : public BaseFinishSetupDungeonCmd {
public:
    explicit ArenaModeFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder);

private:
    void OnExcute() override;
    void PlayAmbience() override {}
    void PlayBgm() override { PlayMusic(av::MusicScene::ARENA); }

    std::shared_ptr<StopAllAISignal> stopAllAi;
};

// Logs whether the duel is a replay; a replay's interface then hides its
// controls and shows the replay's banner, through the arena's screens.
class InitArenaReplayUICmd final : public DungeonSetupCommand {
public:
    explicit InitArenaReplayUICmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    const platform::inject::InjectionBinder& binder;
    IBattleModeLogic* battleModeLogic;
};

}  // namespace dungeon
