#pragma once

#include <string>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The start-up's step once the managers and the account are ready: tells the
// boot controller, which lets the title (or the developer scene) go on.
class FinishSetupSubSystemsCmd final : public platform::inject::Command<> {
public:
    void Execute() override;
};

// Loads the title scene directly, without the loading screen, after the
// routines a scene clear stops, the music and the ambience are stopped and
// the game runs at normal speed again.
class LoadTitleSceneCmd final : public platform::inject::Command<> {
public:
    explicit LoadTitleSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    const platform::inject::InjectionBinder& injector_;
};

// Bound to LoadStartSceneSignal: goes to the title.
class LoadStartSceneCmd final : public platform::inject::Command<> {
public:
    // The developer scene a developer build may start in.
    static constexpr const char* kDevScene = "DevScene";

    explicit LoadStartSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;
#ifdef GAME_DEVELOPER_TOOLS
    // Not run by the start-up: loads, through the scene loader and without
    // a loading screen, the scene the developer tools name when they
    // override the start scene, else the developer scene. Without a scene
    // loader it logs an error and loads nothing.
    void Normally();
    // The scene Normally loads.
    static std::string StartSceneName();
#endif

private:
    const platform::inject::InjectionBinder& injector_;
};

}  // namespace app
