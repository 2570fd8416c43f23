/*
 * Runs one dungeon stage on its own so that a goal or losing condition can be tried from the
 * keyboard and read from the log. Start builds the hero, spawner, environment and stage, then
 * hands the last two to AddParts, where each derived bench adds its own parts. Update turns a
 * Delete press into a recorded death, moves the environment and then the stage forward, and logs
 * the stage's result. Start must come before Update, Stage and Environment, which dereference what
 * it builds.
 */
#include "devtools/doubles/GoalTestLogics.h"

#include <string>

#include <fmt/format.h>

#include "core/DLog.h"
#include "devtools/doubles/BenchSpawner.h"
#include "devtools/doubles/TestMonster.h"
#include "dungeon/stage/Goals.h"
#include "dungeon/stage/LosingConditions.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/Scene.h"

namespace devtools {
SingleStageTestLogic::SingleStageTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene,
                                           bool readsDelete)
    : keyboard(keyboard), scene(scene), readsDelete(readsDelete) {}

// Members go in reverse order of declaration: the stage first, then the environment it points to,
// then the spawner and hero the environment points to.
SingleStageTestLogic::~SingleStageTestLogic() = default;

void SingleStageTestLogic::Start() {
    hero = std::make_unique<dungeon::GameObjectCharacter>(&scene.CreateObject("Character"));
    spawner = std::make_unique<BenchSpawner>();
    defaultEnvironment = std::make_unique<dungeon::DefaultEnvironment>(hero.get(), spawner.get());
    stage = std::make_unique<dungeon::DefaultStage>(defaultEnvironment.get());
    // The virtual call sits here and not in the constructor, where the derived override could not
    // be reached yet.
    AddParts(*stage, *defaultEnvironment);
}

void SingleStageTestLogic::Update(float dt) {
    if (readsDelete && keyboard.GetKeyDown(platform::engine::KeyCode::Delete)) {
        const float now = defaultEnvironment->ElapsedTime();
        defaultEnvironment->AddDeadMonster(std::make_unique<TestMonster>(dungeon::MonsterType::Normal, now), false);
        core::DLog::Log(fmt::format("death time {}", now));
    }
    // The environment's time moves before the stage's update, so the stage works with this frame's
    // time and any death recorded above.
    defaultEnvironment->Elapse(dt);
    stage->Update(dt);
    const dungeon::StageResult result = stage->EvaluationResult();
    if (result != dungeon::StageResult::Undefined && !resultLogged) {
        resultLogged = true;
        core::DLog::Log("stage result: " + helpers::EnumToString(result));
    }
}

void KillAllEnemyGoalTestLogic::AddParts(dungeon::DefaultStage& stage, dungeon::DefaultEnvironment& environment) {
    // The stage takes ownership, so the plain pointer has to be read before std::move empties the
    // unique_ptr. It stays usable only while the stage keeps the goal.
    auto goal = std::make_unique<dungeon::KillAllEnemyGoal>(10, environment);
    killAllEnemyGoal = goal.get();
    stage.AddGoal(std::move(goal));
}

void KillSpecificTypeOfEnemyGoalTestLogic::AddParts(dungeon::DefaultStage& stage,
                                                    dungeon::DefaultEnvironment& environment) {
    auto goal = std::make_unique<dungeon::KillSpecificTypeOfEnemyGoal>(dungeon::MonsterType::Normal, 10, environment);
    killSpecificTypeOfEnemyGoal = goal.get();
    stage.AddGoal(std::move(goal));
}

void CountDownToZeroGoalTestLogic::AddParts(dungeon::DefaultStage& stage, dungeon::DefaultEnvironment& environment) {
    auto countdown = std::make_unique<dungeon::CountDownToZeroGoal>(10.0f, environment);
    countDownToZeroGoal = countdown.get();
    stage.AddGoal(std::move(countdown));
    auto killAll = std::make_unique<dungeon::KillAllEnemyGoal>(10, environment);
    killAllEnemyGoal = killAll.get();
    stage.AddGoal(std::move(killAll));
}

void CountdownTimerLosingConditionTestLogic::AddParts(dungeon::DefaultStage& stage,
                                                      dungeon::DefaultEnvironment& environment) {
    auto goal = std::make_unique<dungeon::KillAllEnemyGoal>(10, environment);
    killAllEnemyGoal = goal.get();
    stage.AddGoal(std::move(goal));
    auto condition = std::make_unique<dungeon::CountdownTimerLosingCondition>(5.0f, environment);
    // As with the goals, the pointer is taken before the move and does not own the condition.
    countdownTimerLosingCondition = condition.get();
    stage.AddLosingCondition(std::move(condition));
}

}  // namespace devtools
