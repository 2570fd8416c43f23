#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/model/StageParts.h"
#include "dungeon/stage/DefaultStage.h"

namespace platform::engine {
class Input;
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace skills {
class BattleRandom;
}

namespace devtools {

class BenchSpawner;
class KeyboardDungeonDriver;

// A two-stage dungeon built in code and driven from the keyboard (see
// KeyboardDungeonDriver for the keys and the result lines).
//
// Stage 1: 10 kills within 10 s, the hero alive; stage 2: 2 Champions, the
// hero alive; each with a challenge that waits 1 s and then spawns over
// time. One gate and one stage activator lie between them; the activator
// is placed behind the hero (x -1), so stage 2 starts as soon as the gate
// is open.
class DungeonWithStagesTestLogic {
public:
    DungeonWithStagesTestLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene);
    ~DungeonWithStagesTestLogic();
    DungeonWithStagesTestLogic(const DungeonWithStagesTestLogic&) = delete;
    DungeonWithStagesTestLogic& operator=(const DungeonWithStagesTestLogic&) = delete;

    void Start();
    void Update(float dt);

    dungeon::Dungeon& Dungeon() { return *dungeon; }
    dungeon::DefaultEnvironment& Environment() { return *defaultEnvironment; }

private:
    std::unique_ptr<dungeon::DefaultStage> NewStage(std::unique_ptr<dungeon::Goal> goal, bool timed);

    const platform::engine::Input& keyboard;
    platform::engine::Scene& scene;
    platform::engine::SceneObject* heroObject = nullptr;
    std::unique_ptr<skills::BattleRandom> battleRandom;
    std::unique_ptr<BenchSpawner> spawner;
    std::unique_ptr<dungeon::GameObjectCharacter> hero;
    std::vector<platform::engine::SceneObject*> gates;
    std::unique_ptr<dungeon::DefaultEnvironment> defaultEnvironment;
    std::unique_ptr<dungeon::Dungeon> dungeon;
    std::unique_ptr<KeyboardDungeonDriver> driver;
};

// One stage with one challenge whose triggers log each time the stage asks
// whether they are finished: a 5 s wait, then a spawn over time. The stage
// is updated every frame; the environment's clock is not advanced.
class ChallengeTestLogic {
public:
    // Logs "<trigger class> is finished: True|False" for each question; the
    // wrapped trigger keeps its own environment and cookies, which this one
    // does not pass on.
    class DebugLogTrigger final : public dungeon::Trigger {
    public:
        DebugLogTrigger(std::unique_ptr<dungeon::Trigger> trigger, std::string className)
            : trigger(std::move(trigger)), className(std::move(className)) {}

        bool IsFinished() const override;
        void Update(float dt, int32_t waveOrder) override { trigger->Update(dt, waveOrder); }
        void SetEnv(dungeon::Environment&) override {}
        void SetCookies(const std::vector<std::string>&) override {}
        std::string UnfinishedReason() const override { return ""; }

    private:
        std::unique_ptr<dungeon::Trigger> trigger;
        std::string className;
    };

    explicit ChallengeTestLogic(platform::engine::Scene& scene);
    ~ChallengeTestLogic();
    ChallengeTestLogic(const ChallengeTestLogic&) = delete;
    ChallengeTestLogic& operator=(const ChallengeTestLogic&) = delete;

    void Start();
    void Update(float dt) { defaultStage->Update(dt); }

    dungeon::DefaultStage& Stage() { return *defaultStage; }

private:
    platform::engine::Scene& scene;
    std::unique_ptr<skills::BattleRandom> battleRandom;
    std::unique_ptr<BenchSpawner> spawner;
    std::unique_ptr<BenchSpawner> challengeSpawner;
    std::unique_ptr<dungeon::GameObjectCharacter> hero;
    std::unique_ptr<dungeon::DefaultEnvironment> defaultEnvironment;
    std::unique_ptr<dungeon::DefaultEnvironment> challengeEnvironment;
    std::unique_ptr<dungeon::DefaultStage> defaultStage;
};

}  // namespace devtools
