#pragma once

#include <memory>

#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/stage/DefaultStage.h"

namespace platform::engine {
class Input;
class Scene;
}  // namespace platform::engine

namespace dungeon {
class CountDownToZeroGoal;
class CountdownTimerLosingCondition;
class KillAllEnemyGoal;
class KillSpecificTypeOfEnemyGoal;
}  // namespace dungeon

namespace devtools {

// A bench for the goals and losing conditions of one stage, without a
// dungeon: a hero object "Character", a plain environment and one stage,
// whose clock and stage advance every frame. Where Delete is read, each
// press records one dead Normal monster stamped with the environment time
// before the frame's step and logs "death time <time>". Once the stage has
// a result, "stage result: <result>" is logged, once: the stage keeps it.
class SingleStageTestLogic {
public:
    virtual ~SingleStageTestLogic();
    SingleStageTestLogic(const SingleStageTestLogic&) = delete;
    SingleStageTestLogic& operator=(const SingleStageTestLogic&) = delete;

    // The scene's start: the hero, the environment, the stage and its parts.
    void Start();
    void Update(float dt);

    dungeon::DefaultStage& Stage() { return *stage; }
    dungeon::DefaultEnvironment& Environment() { return *defaultEnvironment; }

protected:
    SingleStageTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene, bool readsDelete);
    // Adds the harness's goals, then its losing condition.
    virtual void AddParts(dungeon::DefaultStage& stage, dungeon::DefaultEnvironment& environment) = 0;

private:
    const platform::engine::Input& keyboard;
    platform::engine::Scene& scene;
    bool readsDelete;
    bool resultLogged = false;
    std::unique_ptr<dungeon::GameObjectCharacter> hero;
    std::unique_ptr<dungeon::GameObjectSpawner> spawner;
    std::unique_ptr<dungeon::DefaultEnvironment> defaultEnvironment;
    std::unique_ptr<dungeon::DefaultStage> stage;
};

// A kill-all goal of 10 enemies.
class KillAllEnemyGoalTestLogic final : public SingleStageTestLogic {
public:
    KillAllEnemyGoalTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene)
        : SingleStageTestLogic(keyboard, scene, true) {}

private:
    void AddParts(dungeon::DefaultStage& stage, dungeon::DefaultEnvironment& environment) override;
    dungeon::KillAllEnemyGoal* killAllEnemyGoal = nullptr;
};

// A goal of 10 Normal monsters, with no key: nothing ever dies, so the
// stage never has a result.
class KillSpecificTypeOfEnemyGoalTestLogic final : public SingleStageTestLogic {
public:
    KillSpecificTypeOfEnemyGoalTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene)
        : SingleStageTestLogic(keyboard, scene, false) {}

private:
    void AddParts(dungeon::DefaultStage& stage, dungeon::DefaultEnvironment& environment) override;
    dungeon::KillSpecificTypeOfEnemyGoal* killSpecificTypeOfEnemyGoal = nullptr;
};

// A countdown of 10 s, then a kill-all goal of 10 enemies.
class CountDownToZeroGoalTestLogic final : public SingleStageTestLogic {
public:
    CountDownToZeroGoalTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene)
        : SingleStageTestLogic(keyboard, scene, true) {}

private:
    void AddParts(dungeon::DefaultStage& stage, dungeon::DefaultEnvironment& environment) override;
    dungeon::CountDownToZeroGoal* countDownToZeroGoal = nullptr;
    dungeon::KillAllEnemyGoal* killAllEnemyGoal = nullptr;
};

// A kill-all goal of 10 enemies, lost when a 5 s countdown runs out.
class CountdownTimerLosingConditionTestLogic final : public SingleStageTestLogic {
public:
    CountdownTimerLosingConditionTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene)
        : SingleStageTestLogic(keyboard, scene, true) {}

private:
    void AddParts(dungeon::DefaultStage& stage, dungeon::DefaultEnvironment& environment) override;
    dungeon::KillAllEnemyGoal* killAllEnemyGoal = nullptr;
    dungeon::CountdownTimerLosingCondition* countdownTimerLosingCondition = nullptr;
};

}  // namespace devtools
