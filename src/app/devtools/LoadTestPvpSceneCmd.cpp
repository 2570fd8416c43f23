#include "app/devtools/LoadTestPvpSceneCmd.h"

#include <stdexcept>

#include "app/context/StartCommand.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "core/DLog.h"
#include "features/devtools/scenes/PvPTestScene.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/LoadSceneRequest.h"
#include "services/scenes/SceneLoader.h"

namespace app {

LoadTestPvpSceneCmd::LoadTestPvpSceneCmd(const platform::inject::InjectionBinder& injector)
    : application_(injector.Get<SubSystemSources>()->binder) {}

void LoadTestPvpSceneCmd::Execute() {
    if (application_ == nullptr) throw std::logic_error("The PvP test needs the application's binder");
    RegisterTestSceneServices(*application_);
    const auto loader = application_->TryGet<SceneLoader>();
    if (!loader) {
        core::DLog::LogError("There is no scene loader to load the PvP test with");
        return;
    }
    loader->LoadScene(LoadSceneRequest::Plain(features::PvPTestScene::kSceneName));
}

}  // namespace app
