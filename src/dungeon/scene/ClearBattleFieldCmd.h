#pragma once

#include "platform/inject/Command.h"

namespace battle {
class DungeonFrameTimeSubcribe;
}
namespace core {
class GameLoop;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;
struct PauseDungeonTimeSignal;

// The battle field's end, when the battle scene's context goes: resumes the
// battle's time, detaches the entity world from the frame-time observer and
// the observer from the game loop, clears the entity world, then forgets
// every entry of the battle's blackboard.
class ClearBattleFieldCmd final : public platform::inject::Command<> {
public:
    struct Services {
        PauseDungeonTimeSignal* pauseDungeonTimeSignal = nullptr;
        battle::DungeonFrameTimeSubcribe* dungeonFrameTimeSubscribe = nullptr;
        core::GameLoop* gameLoop = nullptr;
        DungeonService* dungeonService = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit ClearBattleFieldCmd(Services services);
    // The scene's pause signal, frame-time observer and blackboard, and the
    // game loop of the application's "EntryDefaultSystem".
    explicit ClearBattleFieldCmd(const platform::inject::InjectionBinder& injection);

    void Execute() override;

private:
    Services services_;
};

}  // namespace dungeon
