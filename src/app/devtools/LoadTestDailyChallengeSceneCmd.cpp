/*
 * Loads one fixed scene, named by the TestDailyChallengeScene feature class, through
 * LoadTestScene, so that the name is kept in a single place; a null application binder throws
 * std::logic_error before any service is registered.
 */
#include "app/devtools/LoadTestDailyChallengeSceneCmd.h"

#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "features/devtools/scenes/TestDailyChallengeScene.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

LoadTestDailyChallengeSceneCmd::LoadTestDailyChallengeSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestDailyChallengeSceneCmd::Execute() {
    if (application_ == nullptr) throw std::logic_error("The daily challenge test needs the application's binder");
    LoadTestScene(*application_, features::TestDailyChallengeScene::kSceneName);
}

}  // namespace app
