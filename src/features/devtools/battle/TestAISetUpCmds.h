#pragma once

#include <string>

#include "core/ecs/EntitySystem.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace dungeon {
class DungeonDataManager;
class DungeonService;
}  // namespace dungeon

namespace features {

// Advances the run's record (play time and its update listeners) every
// simulation step, since the AI test never starts the dungeon model that
// would.
class TestAISystem final : public core::EntitySystemWithTime {
public:
    static constexpr int kLayer = 1;

    // The run's record from the blackboard; none throws "{0} is null".
    explicit TestAISystem(const dungeon::DungeonService& board);

    void Process(float deltaTime) override;

private:
    dungeon::DungeonDataManager& dataManager;
};

// Adds the TestAISystem to the run's entity world, on the update loop.
class InitTestAISystemCmd final : public dungeon::DungeonSetupCommand {
public:
    explicit InitTestAISystemCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    dungeon::DungeonService* board;
};

// Shows the spawn panel ("Dungeon/TestAIInterface") and hands it the
// battle's services.
class InitTestAIIntefaceCmd final : public dungeon::BaseShowPopupCmd<> {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/TestAIInterface";

    explicit InitTestAIIntefaceCmd(const platform::inject::InjectionBinder& binder);

    std::string_view GetAssetPath() const override { return kTemplatePath; }
    std::string GetInjectName() const override { return {}; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The AI test's finish: no music, no ambience, and the dungeon model never
// starts, so monsters come only from the spawn panel.
class TestAIFinishSetupDungeonCmd final : public dungeon::BaseFinishSetupDungeonCmd {
public:
    explicit TestAIFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
        : BaseFinishSetupDungeonCmd(ServicesOf(binder)) {}

private:
    void OnExcute() override {}
    void PlayAmbience() override {}
    void PlayBgm() override {}
    bool EnableDungeonUpdate() override { return false; }
};

// The standalone AI test scene's stand-in for the dungeon system, which it
// never builds: a spawned-monster list that records nothing, and the
// monster spawner of the summoning skills over the scene's object spawner
// (bound as "DungeonSkillMonsterSpawner" and put on the blackboard).
class InitAITestSceneDependenciesCommand final : public dungeon::DungeonSetupCommand {
public:
    explicit InitAITestSceneDependenciesCommand(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    dungeon::BattleSceneServices scene;
};

// The standalone AI test scene's finish: the adventure's (the test hall's
// music and ambience, the dungeon-start sound), but with no dungeon model
// to start, since that scene builds none.
class TestAISceneFinishSetupDungeonCmd final : public dungeon::AdventureModeFinishSetupDungeonCmd {
public:
    explicit TestAISceneFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
        : AdventureModeFinishSetupDungeonCmd(binder) {}

private:
    bool EnableDungeonUpdate() override { return false; }
};

}  // namespace features
