#pragma once

#include "core/subsystems/SubSystem.h"

namespace app {

// The sub-system that will hold the scene loader; until the scene loader is
// built it holds nothing. A start-up asked to fail (a test's switch) throws
// "SceneLoaderSubSystem failed to start: asked to fail".
class SceneLoaderSubSystem final : public core::SubSystem {
public:
    explicit SceneLoaderSubSystem(bool failAtStartUp = false) : failAtStartUp_(failAtStartUp) {}

    void StartUp() override;
    void ShutDown() override {}

private:
    bool failAtStartUp_;
};

}  // namespace app
