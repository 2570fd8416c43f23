#pragma once

#include <memory>

#include "core/signals/Signal.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Opens the level-design test scene.
struct LoadTestLevelDesignSceneSignal : core::Signal<> {};

// The level-design test's signals for the code the injection framework does
// not make; registered in core::Service at start-up. Bound as the
// application's singleton, it takes the binder's own signal when it is
// first looked up: manager.X and an injected X are one object.
class LevelDesignTestSignalManager final {
public:
    // A signal the binder lacks throws the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    std::shared_ptr<::features::LoadTestLevelDesignSceneSignal> LoadTestLevelDesignSceneSignal;
};

}  // namespace features
