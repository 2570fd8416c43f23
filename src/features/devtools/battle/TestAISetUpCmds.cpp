#include "features/devtools/battle/TestAISetUpCmds.h"

#include <memory>

#include "core/NotNullReference.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "features/devtools/battle/TestAIInterface.h"
#include "platform/inject/InjectionBinder.h"

namespace features {
namespace {

dungeon::DungeonDataManager& DataManagerOf(const dungeon::DungeonService& board) {
    auto* manager = board.GetEntry<dungeon::DungeonDataManager*>(dungeon::DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(manager, "DungeonDataManager");
    return *manager;
}

}  // namespace

TestAISystem::TestAISystem(const dungeon::DungeonService& board) : dataManager(DataManagerOf(board)) {}

void TestAISystem::Process(float deltaTime) { dataManager.Update(deltaTime); }

InitTestAISystemCmd::InitTestAISystemCmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(dungeon::BattleSceneServices::Of(binder).sceneLoader),
      board(dungeon::BattleSceneServices::Of(binder).board) {}

void InitTestAISystemCmd::Run() {
    dungeon::DungeonService& run = dungeon::Required(board, "DungeonService");
    auto& world = dungeon::Required(run.GetEntry<core::EntityWorld*>(dungeon::DungeonService::Keys::ENTITY_WORLD),
                                    "EntityWorld");
    world.SystemManager().SetSystem(std::make_unique<TestAISystem>(run), core::GameLoopType::Update, TestAISystem::kLayer,
                                    core::ExecutionType::Synchronous);
}

InitTestAIIntefaceCmd::InitTestAIIntefaceCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(dungeon::PopupServices::Of(binder)), binder(binder) {}

void InitTestAIIntefaceCmd::Execute() {
    auto* mode = dynamic_cast<TestAIBattleModeLogic*>(dungeon::BattleSceneServices::Of(binder).battleModeLogic);
    core::NotNullReference::Check(mode, "TestAIBattleModeLogic");
    TestAIInterface& panel = GetInstance<TestAIInterface>();
    panel.SetServices(TestAIInterface::Services{mode, services.resources, services.binder});
}

}  // namespace features
