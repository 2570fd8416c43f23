/*
 * Forwards the scene name it receives, as it comes, to LoadTestScene with the application's
 * binder, which the constructor took from SubSystemSources; a null binder throws before anything
 * is registered.
 */
#include "app/devtools/LoadTestBehaviourSceneCmd.h"

#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

LoadTestBehaviourSceneCmd::LoadTestBehaviourSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestBehaviourSceneCmd::Execute(std::string sceneName) {
    if (application_ == nullptr) throw std::logic_error("The developer behaviours need the application's binder");
    LoadTestScene(*application_, sceneName);
}

}  // namespace app
