/*
 * Passes control to the loadFirstScene hook of TestSceneServices on start, or logs an error when
 * the service or the hook is absent.
 */
#include "features/devtools/behaviours/Test.h"

#include "core/DLog.h"
#include "core/Service.h"
#include "features/devtools/scenes/TestSceneServices.h"

namespace features {

void Test::Start() {
    const auto services = core::Service::Get<TestSceneServices>();
    if (!services || !services->loadFirstScene) {
        core::DLog::LogError("There is no first scene to start over from");
        return;
    }
    core::DLog::Log("Starting over from the first scene");
    services->loadFirstScene();
}

}  // namespace features
