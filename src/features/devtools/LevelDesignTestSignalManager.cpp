/*
 * Fills the manager's signal from the binder, so both share one object; call Inject before using
 * it.
 */
#include "features/devtools/LevelDesignTestSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

void LevelDesignTestSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    LoadTestLevelDesignSceneSignal = binder.Get<features::LoadTestLevelDesignSceneSignal>();
}

}  // namespace features
