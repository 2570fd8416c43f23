/*
 * Sets up the AI test battle in a context of its own. MapBindings takes the mode logic from the
 * play state, binds the scene's objects, lets the mode prepare the run and then chains the set-up
 * commands onto FinishLoadDungeonSignal, while Launch dispatches the start signal bound by the
 * base class. SetUpSequence lists the same chain by name, so a step added, dropped or moved in one
 * place must change in the other as well.
 */
#include "features/devtools/battle/TestAIContext.h"

#include <memory>

#include "dungeon/commands/SetMainCameraTargetCmd.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/modes/SharedSetUpSteps.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/InitBattleCameraCmd.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/spawn/SpawnMainCharacterCmd.h"
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "features/devtools/battle/TestAISetUpCmds.h"
#include "platform/Error.h"
#include "platform/inject/CommandBinder.h"

namespace features {

void TestAISignalContext::MapBindings() {
    // A singleton, so Launch fetches one shared signal object at every Get; Once limits the
    // command to the first dispatch.
    Injection().Bind<TestAIStartSignal>().ToSingleton();
    Commands().Bind<TestAIStartSignal>().To<TestAIStartCmd>().Once();
}

void TestAISignalContext::Launch() { Injection().Get<TestAIStartSignal>()->Dispatch(); }

std::vector<std::string> TestAIContext::SetUpSequence() {
    return dungeon::SetUpStepNames(
        {dungeon::BattleWorldStepNames(),
         {"InitTestAISystemCmd", "PreloadSkillPrefabCommand", "InitMonsterPoolCommand", "InitEffectPoolCommand",
          "InitHUDPrefabConfigCmd", "InitBattleInterfaceCmd", "InitHUDPoolCmd", "InitTestAIIntefaceCmd",
          "InitBattleCameraCmd", "SpawnMainCharacterCmd", "SetMainCameraTargetCmd",
          "InitAITestSceneDependenciesCommand", "TestAISceneFinishSetupDungeonCmd", "InitBattleGizmoDrawCmd"}});
}

void TestAIContext::MapBindings() {
    TestAISignalContext::MapBindings();
    platform::inject::InjectionBinder& injection = Injection();
    // The cast gives null both for an empty play state and for another kind of battle, so the one
    // check below covers both.
    auto mode = std::dynamic_pointer_cast<TestAIBattleModeLogic>(injection.Get<dungeon::GameStaticData>()->GetBattleModeLogic());
    if (!mode) throw platform::Error("The AI test scene needs an AI test battle in the play state");
    const std::shared_ptr<dungeon::DungeonService> board = dungeon::BindBattleSceneObjects(*this, battleSeed, mode);
    // Must follow BindBattleSceneObjects and precede the first set-up step, since the steps rely
    // on the run data and logics it supplies.
    mode->PrepareRun(injection);

    auto sequence = Commands().Bind<dungeon::FinishLoadDungeonSignal>();
    // The shared world steps come first and InSequence keeps the binding order, so the camera gets
    // its target only after the main character has spawned.
    dungeon::BindBattleWorldSteps(sequence)
        .To<InitTestAISystemCmd>()
        .To<dungeon::PreloadSkillPrefabCommand>()
        .To<dungeon::InitMonsterPoolCommand>()
        .To<dungeon::InitEffectPoolCommand>()
        .To<dungeon::InitHUDPrefabConfigCmd>()
        .To<dungeon::InitBattleInterfaceCmd>()
        .To<dungeon::InitHUDPoolCmd>()
        .To<InitTestAIIntefaceCmd>()
        .To<dungeon::InitBattleCameraCmd>()
        .To<dungeon::SpawnMainCharacterCmd>()
        .To<dungeon::SetMainCameraTargetCmd>()
        .To<InitAITestSceneDependenciesCommand>()
        .To<TestAISceneFinishSetupDungeonCmd>()
        .To<dungeon::InitBattleGizmoDrawCmd>()
        .InSequence();
    // InitAITestSceneDependenciesCommand later reads this binder back from the board to bind the
    // spawners it makes.
    board->SetInjectionBinder(injection);
}

void TestAIContext::RemoveContext() {
    if (removed) return;
    // Set before the clearing, so a call that comes back here meanwhile, or the destructor's later
    // one, returns at once.
    removed = true;
    dungeon::ClearBattleScene(Injection());
}

}  // namespace features
