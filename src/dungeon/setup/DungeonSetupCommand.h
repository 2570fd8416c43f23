#pragma once

#include <string>
#include <string_view>

#include "platform/inject/Command.h"

namespace dungeon {

class IBattleModeLogic;
class SceneLoader;

// A step of a battle mode's set-up sequence. A step that throws takes the
// player out of the battle with the error ("The battle could not be set up:
// " and what failed) and ends the sequence, so the set-up never stops
// silently behind the loading screen.
class DungeonSetupCommand : public platform::inject::Command<> {
public:
    void Execute() final;

protected:
    // Null: a failure is only logged by the sequence.
    explicit DungeonSetupCommand(SceneLoader* sceneLoader) : sceneLoader_(sceneLoader) {}

    virtual void Run() = 0;
    // For a step that fails later than Run (a load that never came).
    void LeaveWithError(const std::string& what);

private:
    SceneLoader* sceneLoader_;
};

// "{0} is null" for a missing service of a step.
template <class T>
T& Required(T* service, std::string_view name);

[[noreturn]] void ThrowServiceIsNull(std::string_view name);

template <class T>
T& Required(T* service, std::string_view name) {
    if (!service) ThrowServiceIsNull(name);
    return *service;
}

}  // namespace dungeon
