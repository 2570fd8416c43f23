#pragma once

#include <functional>
#include <string_view>

namespace platform::engine {
class AssetStore;
class SceneObject;
class TimeSource;
}  // namespace platform::engine

namespace app {

// What the boot and title scenes reach of the running game.
struct BootServices {
    // Where the build configuration and the title's templates are read.
    platform::engine::AssetStore* assets = nullptr;
    // Replaces the current scene by the named one once the frame's work is done.
    std::function<void(std::string_view scene)> loadScene;
    // Keeps a root object through every later scene change.
    std::function<void(platform::engine::SceneObject& root)> keepAcrossScenes;
    // Makes the game-init object, whose context view starts the application
    // context and with it the start-up chain.
    std::function<void()> instantiateGameInit;
    // The engine's clock, which times the screens for the analytics.
    const platform::engine::TimeSource* time = nullptr;
    // The developer scene comes first instead of the title, as the build
    // configuration's developer switch asks too.
    bool startInDevScene = false;
};

}  // namespace app
