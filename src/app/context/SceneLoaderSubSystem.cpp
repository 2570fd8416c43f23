/*
 * Throws at start-up when asked to at construction, and otherwise starts without doing anything.
 */
#include "app/context/SceneLoaderSubSystem.h"

#include <stdexcept>

namespace app {

void SceneLoaderSubSystem::StartUp() {
    if (failAtStartUp_) throw std::runtime_error("SceneLoaderSubSystem failed to start: asked to fail");
}

}  // namespace app
