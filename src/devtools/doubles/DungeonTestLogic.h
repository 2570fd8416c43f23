#pragma once

#include <memory>

#include "core/routines/Routines.h"

namespace platform::engine {
class Scene;
class TimeSource;
}  // namespace platform::engine

namespace core {
class DefaultSystem;
class GameLoopSubSytem;
class RoutineRunnerSubSystem;
}  // namespace core

namespace dungeon {
class DefaultEnvironment;
class Dungeon;
class DungeonLoop;
class GameObjectCharacter;
}  // namespace dungeon

namespace devtools {

class BenchSpawner;

// A one-stage dungeon run by the game loop's simulation clock inside a
// container of sub-systems, outside any battle scene: the container's start
// sets the dungeon up, a routine starts it 2 s later, and at 3 s the hero's
// position, whether it is dead and the dungeon's elapsed time are logged.
// Nothing is done per frame: the dungeon advances only with the simulation.
class DungeonTestLogic {
public:
    static constexpr float kStartAfterSeconds = 2.0f;
    static constexpr float kReportAfterSeconds = 3.0f;

    // The time drives the game loop; the routines run on the shared runner.
    DungeonTestLogic(platform::engine::Scene& scene, const platform::engine::TimeSource& time);
    ~DungeonTestLogic();
    DungeonTestLogic(const DungeonTestLogic&) = delete;
    DungeonTestLogic& operator=(const DungeonTestLogic&) = delete;

    void Start();

    dungeon::Dungeon& Dungeon() { return *dungeon; }

private:
    core::Routine StartDungeonLater();
    core::Routine ReportLater();

    platform::engine::Scene& scene;
    const platform::engine::TimeSource& time;
    std::unique_ptr<core::RoutineRunnerSubSystem> routineRunner;
    std::unique_ptr<core::DefaultSystem> system;
    core::GameLoopSubSytem* gameLoop = nullptr;
    std::unique_ptr<BenchSpawner> spawner;
    std::unique_ptr<dungeon::GameObjectCharacter> hero;
    std::unique_ptr<dungeon::DefaultEnvironment> defaultEnvironment;
    std::unique_ptr<dungeon::Dungeon> dungeon;
    std::unique_ptr<dungeon::DungeonLoop> dungeonLoop;
};

}  // namespace devtools
