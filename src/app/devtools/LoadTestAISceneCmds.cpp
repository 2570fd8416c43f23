/*
 * Three commands lead into the AI test. One opens the entry screen; the other two build their
 * battle through MakeTestAIBattle and differ in where it goes: into LoadDungeonSignal with a seed,
 * or into the play state ahead of a direct scene load. Each keeps a plain pointer to the
 * application's binder and throws std::logic_error when that is null at execution.
 */
#include "app/devtools/LoadTestAISceneCmds.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "features/devtools/DevBattleSeed.h"
#include "features/devtools/battle/TestAIBattleModeLogic.h"
#include "helpers/ResourceNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "userdata/UserData.h"

namespace app {

LoadTestAIPrepareSceneCmd::LoadTestAIPrepareSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestAIPrepareSceneCmd::Execute() {
    if (application_ == nullptr) throw std::logic_error("The AI test needs the application's binder");
    RegisterTestSceneServices(*application_);
    LoadSceneDirectly(helpers::SceneName::AI_PREPARE_SCENE);
}

namespace {

// The current (test) account validated, then the AI test battle of the
// choices; none (logged) when it cannot be made.
std::shared_ptr<features::TestAIBattleModeLogic> MakeTestAIBattle(platform::inject::InjectionBinder* application,
                                                                  features::TestAIInMode mode,
                                                                  config::ScenarioDifficulty difficulty,
                                                                  config::CharacterCode characterCode) {
    // This check and the validation stand outside the try block, so an exception from either
    // reaches the command's caller instead of being logged as a mode that cannot be made.
    if (application == nullptr) throw std::logic_error("The AI test needs the application's binder");
    application->Get<ValidateUserDataSignal>()->Dispatch(core::Service::Get<userdata::UserData>());
    const auto playState = PlayState();
    const auto visuals = application->TryGet<dungeon::EquipmentVisualRules>();
    try {
        // The play state and the visual rules go in as raw pointers, and the local shared pointers
        // end with this function, so a mode that keeps them relies on other owners. Without bound
        // rules the pointer is null.
        return std::make_shared<features::TestAIBattleModeLogic>(
            mode, difficulty, characterCode,
            features::TestAIBattleModeLogic::Services{playState ? playState->GetConfigManager() : nullptr,
                                                      playState.get(), visuals.get()});
    } catch (const std::exception& error) {
        // The null returned after this is the signal on which both battle commands stop before
        // they touch a scene.
        core::DLog::LogError(fmt::format("The AI test cannot start: {0}", error.what()));
        return nullptr;
    }
}

}  // namespace

LoadTestAISceneCmd::LoadTestAISceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestAISceneCmd::Execute(features::TestAIInMode mode, config::ScenarioDifficulty difficulty,
                                 config::CharacterCode characterCode) {
    auto battle = MakeTestAIBattle(application_, mode, difficulty, characterCode);
    if (!battle) return;
    // The binder needs no test here, since MakeTestAIBattle has already thrown if it was null.
    // Where no DevBattleSeed is bound, a default BattleSeed is sent.
    const auto seeds = application_->TryGet<features::DevBattleSeed>();
    application_->Get<dungeon::LoadDungeonSignal>()->Dispatch(std::move(battle),
                                                              seeds ? seeds->Next() : dungeon::BattleSeed{});
}

LoadTestAIStandaloneSceneCmd::LoadTestAIStandaloneSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestAIStandaloneSceneCmd::Execute(features::TestAIInMode mode, config::ScenarioDifficulty difficulty,
                                           config::CharacterCode characterCode) {
    auto battle = MakeTestAIBattle(application_, mode, difficulty, characterCode);
    if (!battle) return;
    // The mode has to be in the play state before the load, because LoadSceneDirectly carries
    // nothing but a scene name.
    PlayState()->SetBattleModeLogic(std::move(battle));
    LoadSceneDirectly(helpers::SceneName::TEST_AI);
}

}  // namespace app
