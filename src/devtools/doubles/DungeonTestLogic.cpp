/*
 * Wires a small dungeon by hand, without tables or a level, and lets timed routines run it and
 * report on it. The game loop ties the parts together: it is given the routine runner and the time
 * source, and it notifies the dungeon's loop as a simulation observer.
 */
#include "devtools/doubles/DungeonTestLogic.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "devtools/doubles/BenchSpawner.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/stage/DefaultStage.h"
#include "platform/engine/scene/Scene.h"

namespace devtools {

DungeonTestLogic::DungeonTestLogic(platform::engine::Scene& scene, const platform::engine::TimeSource& time)
    : scene(scene), time(time) {}

// The loop is unregistered while both it and the game loop still exist, and before the container
// shuts down. The null checks cover an object whose Start never ran.
DungeonTestLogic::~DungeonTestLogic() {
    if (gameLoop && dungeonLoop) gameLoop->UnregisterSimTimeObserver(*dungeonLoop);
    if (system) system->ShutDown();
}

void DungeonTestLogic::Start() {
    system = std::make_unique<core::DefaultSystem>();
    // The game loop keeps working with this runner, which is declared before the container and so
    // is destroyed after it.
    routineRunner = std::make_unique<core::RoutineRunnerSubSystem>();
    auto loop = std::make_unique<core::GameLoopSubSytem>(*routineRunner, time);
    // The container takes ownership on the next line, so the plain pointer is kept for registering
    // and unregistering the observer.
    gameLoop = loop.get();
    system->AddSubSystem(std::move(loop));

    hero = std::make_unique<dungeon::GameObjectCharacter>(&scene.CreateObject("Character"));
    spawner = std::make_unique<BenchSpawner>();
    defaultEnvironment = std::make_unique<dungeon::DefaultEnvironment>(hero.get(), spawner.get());

    dungeon = std::make_unique<dungeon::Dungeon>();
    dungeon->AddStage(std::make_unique<dungeon::DefaultStage>(defaultEnvironment.get()));
    dungeon->AddComponent(std::make_unique<dungeon::EnvironmentComponent>(*defaultEnvironment));

    system->AddSubSystem(std::make_unique<dungeon::DungeonSubSystem>(dungeon.get()));
    dungeonLoop = std::make_unique<dungeon::DungeonLoop>(dungeon.get());
    gameLoop->RegisterSimTimeObserver(*dungeonLoop);

    system->StartUp();
    // Both waits begin together, so the report comes 3 - 2 = 1 second after the dungeon starts.
    routineRunner->StartRoutine(StartDungeonLater(), true);
    routineRunner->StartRoutine(ReportLater(), true);
}

core::Routine DungeonTestLogic::StartDungeonLater() {
    co_await core::WaitSeconds{kStartAfterSeconds};
    dungeon->Start();
}

core::Routine DungeonTestLogic::ReportLater() {
    co_await core::WaitSeconds{kReportAfterSeconds};
    // Position, death and elapsed time are read after the wait, so they show the state at that
    // moment and not at scheduling.
    const platform::engine::Vector3 position = hero->Position();
    core::DLog::Log(fmt::format("Character position: ({}, {}, {})", position.x, position.y, position.z));
    core::DLog::Log(fmt::format("Character is dead: {}", hero->IsDead() ? "True" : "False"));
    core::DLog::Log(fmt::format("Elapsed time: {:.2f}", defaultEnvironment->ElapsedTime()));
}

}  // namespace devtools
