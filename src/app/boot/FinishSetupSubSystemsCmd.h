#pragma once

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
    explicit LoadStartSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    const platform::inject::InjectionBinder& injector_;
};

}  // namespace app
