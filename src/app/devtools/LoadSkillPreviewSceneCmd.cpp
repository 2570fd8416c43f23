/*
 * Takes the application's binder from SubSystemSources on construction and leaves registering and
 * loading to LoadTestScene; a null binder is reported at execution, as std::logic_error.
 */
#include "app/devtools/LoadSkillPreviewSceneCmd.h"

#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

LoadSkillPreviewSceneCmd::LoadSkillPreviewSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadSkillPreviewSceneCmd::Execute() {
    if (application_ == nullptr) throw std::logic_error("The skill preview needs the application's binder");
    LoadTestScene(*application_, kSceneName);
}

}  // namespace app
