/*
 * Holds the set-up steps that only the AI test battle has: a system that keeps the run's data
 * manager updated, the spawn panel with its services, and the spawners that skills use to place
 * monsters. The commands take their collaborators from the battle scene's services, and the system
 * and spawner steps work through the board, so the scene's objects must be bound before these
 * commands are built.
 */
#include "features/devtools/battle/TestAISetUpCmds.h"

#include <memory>

#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonInjectionName.h"
#include "dungeon/driver/DefaultGameObjectSpawner.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "features/devtools/battle/TestAIInterface.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/DefaultMonsterSpawner.h"

namespace features {
namespace {

// Checks the board's entry before dereferencing it, so callers can hold a plain reference.
dungeon::DungeonDataManager& DataManagerOf(const dungeon::DungeonService& board) {
    auto* manager = board.GetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(manager, "DungeonDataManager");
    return *manager;
}

// What InitAITestSceneDependenciesCommand makes, owned together by the
// scene's binder: the spawner goes before the object spawner it uses.
struct AITestSceneDependencies {
    // Members are destroyed in reverse order of declaration, so skillMonsterSpawner must stay
    // below objectSpawner, whose raw pointer it is given.
    std::unique_ptr<dungeon::DoNothingSpawnedMonsterList> spawnedMonsterList;
    std::unique_ptr<dungeon::DefaultGameObjectSpawner> objectSpawner;
    std::unique_ptr<skills::DefaultMonsterSpawner> skillMonsterSpawner;
};

}  // namespace

// The manager is looked up once and kept by reference, so it has to outlive the system.
TestAISystem::TestAISystem(const dungeon::DungeonService& board) : dataManager(DataManagerOf(board)) {}

// Passing the frame time on is the system's whole work; no stage or wave is driven from here.
void TestAISystem::Process(float deltaTime) { dataManager.Update(deltaTime); }

InitTestAISystemCmd::InitTestAISystemCmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(dungeon::BattleSceneServices::Of(binder).sceneLoader),
      board(dungeon::BattleSceneServices::Of(binder).board) {}

void InitTestAISystemCmd::Run() {
    dungeon::DungeonService& run = dungeon::Required(board, "DungeonService");
    auto& world = dungeon::Required(run.GetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD),
                                    "EntityWorld");
    // The world's system manager takes ownership of the system and runs it in the Update loop at
    // kLayer.
    world.SystemManager().SetSystem(std::make_unique<TestAISystem>(run), core::GameLoopType::Update, TestAISystem::kLayer,
                                    core::ExecutionType::Synchronous);
}

InitTestAIIntefaceCmd::InitTestAIIntefaceCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(dungeon::PopupServices::Of(binder)), binder(binder) {}

void InitTestAIIntefaceCmd::Execute() {
    // The services hold the mode logic by its general type; the cast gives null for any other
    // battle, which the check then catches.
    auto* mode = dynamic_cast<TestAIBattleModeLogic*>(dungeon::BattleSceneServices::Of(binder).battleModeLogic);
    core::NotNullReference::Check(mode, "TestAIBattleModeLogic");
    TestAIInterface& panel = GetInstance<TestAIInterface>();
    // Until this call the panel has no mode, and SpawnEntry logs that and returns nothing.
    panel.SetServices(TestAIInterface::Services{mode, services.resources, services.binder});
}

InitAITestSceneDependenciesCommand::InitAITestSceneDependenciesCommand(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(dungeon::BattleSceneServices::Of(binder).sceneLoader),
      scene(dungeon::BattleSceneServices::Of(binder)) {}

void InitAITestSceneDependenciesCommand::Run() {
    dungeon::DungeonService& board = dungeon::Required(scene.board, "DungeonService");
    // The scene's own binder, where its set-up steps bind what they make.
    platform::inject::InjectionBinder& binder = dungeon::Required(board.GetInjectionBinder(), "DungeonInjectionBinder");
    // Both bindings below share ownership of this one bundle: each pointer refers to a single
    // member but keeps the whole alive, so no part goes while either binding still holds it.
    auto made = std::make_shared<AITestSceneDependencies>();
    made->spawnedMonsterList =
        std::make_unique<dungeon::DoNothingSpawnedMonsterList>(dungeon::Required(scene.battleField, "BattleField").random);
    // Bound before the object spawner is built on the same binder, so that a lookup through it can
    // find the list.
    binder.Bind<dungeon::SpawnedMonsterList>().ToValue(
        std::shared_ptr<dungeon::SpawnedMonsterList>(made, made->spawnedMonsterList.get()));
    made->objectSpawner = std::make_unique<dungeon::DefaultGameObjectSpawner>(binder);
    made->skillMonsterSpawner = std::make_unique<skills::DefaultMonsterSpawner>(made->objectSpawner.get());
    binder.Bind<skills::MonsterSpawner>()
        .ToValue(std::shared_ptr<skills::MonsterSpawner>(made, made->skillMonsterSpawner.get()))
        .ToName(dungeon::DungeonInjectionName::SKILL_MONSTER_SPAWNER);
    // The board gets a plain pointer without ownership; it stays valid only as long as the bundle
    // held by the binder does.
    board.SetEntry<skills::MonsterSpawner*>(dungeon::DungeonService::Keys::SKILL_MONSTER_SPAWNER,
                                            made->skillMonsterSpawner.get());
}

}  // namespace features
