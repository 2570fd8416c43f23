#pragma once

#include <filesystem>
#include <memory>

#include "core/ApplicationHandler.h"
#include "main/game/GameOptions.h"

namespace app {
struct SubSystemSources;
class ArenaCloudFunctions;
}
namespace platform::engine {
class SceneManager;
class SceneObject;
}  // namespace platform::engine
namespace platform::http {
class RoutingHttpClient;
}

namespace app_main {

class GameEngine;
struct GamePlatform;

// What the application context of one run is hosted by: the application's
// pause, resume, back and quit from the window's events; the sources its
// start makes the sub-systems from, with the public web APIs' client, the
// cloud and the connectivity probe they reach, polled every frame; and the
// game-init object, whose view holds the context, the composition root every
// battle's context is a child of.
class GameHost {
public:
    // The platform and the engine outlive the host.
    GameHost(const GameOptions& options, const std::filesystem::path& contentFolder, GamePlatform& platform,
             GameEngine& engine);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // The game-init object, made when the boot scene asks for it; it
    // survives every scene load.
    platform::engine::SceneObject& MakeGameInit(platform::engine::SceneManager& scenes);
    const platform::engine::SceneObject* GameInit() const { return gameInit_; }
    // Destroys the game-init object, which removes the application context
    // and so shuts the sub-systems down.
    void EndApplication();

    core::ApplicationHandler application;
    const std::shared_ptr<app::SubSystemSources> sources;

private:
    GameEngine& engine_;
    std::unique_ptr<platform::http::RoutingHttpClient> webClient_;
    std::unique_ptr<platform::http::RoutingHttpClient> probe_;
    // The cross-promotion's page and configuration.
    std::unique_ptr<platform::http::RoutingHttpClient> crossPromotionClient_;
    std::unique_ptr<app::ArenaCloudFunctions> arenaCloud_;
    platform::engine::SceneObject* gameInit_ = nullptr;
};

}  // namespace app_main
