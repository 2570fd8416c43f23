#include "features/devtools/behaviours/Test.h"

#include <string>

#include "core/DLog.h"
#include "helpers/ResourceNames.h"
#include "platform/engine/scene/SceneManager.h"
#include "services/scenes/SceneLoaderSubSystem.h"

namespace features {

void Test::Start() {
    platform::engine::SceneManager* scenes = app::GameSceneManager();
    if (scenes == nullptr) {
        core::DLog::LogError("There is no scene manager to start the game over with");
        return;
    }
    if (const auto loaded = scenes->LoadScene(std::string(helpers::SceneName::BOOT)); !loaded.Ok())
        core::DLog::LogError(loaded.ErrorMessage());
}

}  // namespace features
