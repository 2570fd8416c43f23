#pragma once

#include "platform/inject/Command.h"

namespace platform::engine {
class Camera;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
struct DisableInputAndAISignal;
struct DungeonLoseByTimeSignal;
struct MainCharacterDeathSignal;

// A failed run: the popup camera UI_1 goes off (the lose popup turns it on
// again), input and AI go off, then a hero still alive means the stage ran
// out of time (DungeonLoseByTimeSignal), a dead or missing hero the death
// sequence (MainCharacterDeathSignal).
class DungeonFailedCmd final : public platform::inject::Command<> {
public:
    struct Services {
        // The camera component of the popup camera UI_1.
        platform::engine::Camera* popupCamera = nullptr;
        DungeonService* board = nullptr;
        DisableInputAndAISignal* disableInputAndAiSignal = nullptr;
        MainCharacterDeathSignal* mainCharacterDeathSignal = nullptr;
        DungeonLoseByTimeSignal* dungeonLoseByTimeSignal = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit DungeonFailedCmd(Services services);
    // The popup camera from the application's scene and resources.
    explicit DungeonFailedCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    Services services;
};

}  // namespace dungeon
