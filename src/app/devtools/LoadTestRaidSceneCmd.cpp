/*
 * Keeps a raw, unowned pointer to the application's binder, read from SubSystemSources at
 * construction; Execute throws std::logic_error when it is null and otherwise hands it to
 * LoadTestScene with the raid scene's name.
 */
#include "app/devtools/LoadTestRaidSceneCmd.h"

#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "features/devtools/scenes/TestRaidScene2.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

LoadTestRaidSceneCmd::LoadTestRaidSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestRaidSceneCmd::Execute() {
    if (application_ == nullptr) throw std::logic_error("The raid test needs the application's binder");
    LoadTestScene(*application_, features::TestRaidScene2::kSceneName);
}

}  // namespace app
