#pragma once

#include <memory>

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
    // Takes the pause signal, the frame-time observer, the application's game
    // loop and the battle's blackboard from the context.
    explicit ClearBattleFieldCmd(const platform::inject::InjectionBinder& injection);

    void Execute() override;

private:
    std::shared_ptr<PauseDungeonTimeSignal> pauseDungeonTimeSignal;
    std::shared_ptr<battle::DungeonFrameTimeSubcribe> dungeonFrameTimeSubcribe;
    std::shared_ptr<core::GameLoop> gameLoop;
    std::shared_ptr<DungeonService> dungeonService;
};

}  // namespace dungeon
