/*
 * Takes the application's binder from the bound SubSystemSources when the command is made, and on
 * Execute passes it with the PvP scene's name to LoadTestScene, throwing std::logic_error if that
 * binder is null.
 */
#include "app/devtools/LoadTestPvpSceneCmd.h"

#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "features/devtools/scenes/PvPTestScene.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

LoadTestPvpSceneCmd::LoadTestPvpSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestPvpSceneCmd::Execute() {
    if (application_ == nullptr) throw std::logic_error("The PvP test needs the application's binder");
    LoadTestScene(*application_, features::PvPTestScene::kSceneName);
}

}  // namespace app
