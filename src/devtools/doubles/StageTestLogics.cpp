/*
 * Builds two benches from the game's own dungeon parts: a two-stage dungeon played from the
 * keyboard, and a single stage whose triggers log their answers. Both take their wait and spawn
 * triggers from the helpers below and give them one SeededDraws per bench. In both, Start creates
 * the objects that the other methods dereference, so it has to run first. The dungeon bench is
 * then updated through its keyboard driver, the challenge bench directly through its stage.
 */
#include "devtools/doubles/StageTestLogics.h"

#include <fmt/format.h>

#include "battle/SeededDraws.h"
#include "core/DLog.h"
#include "devtools/doubles/BenchSpawner.h"
#include "devtools/doubles/KeyboardDungeonDriver.h"
#include "dungeon/model/DefaultGate.h"
#include "dungeon/stage/DefaultChallenge.h"
#include "dungeon/stage/Goals.h"
#include "dungeon/stage/LosingConditions.h"
#include "dungeon/stage/SpawnOverTimeTrigger.h"
#include "dungeon/stage/StageActivators.h"
#include "dungeon/stage/WaitForSecondsTrigger.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace devtools {
namespace {

// The monster the challenges spawn: one a second, ten times.
const std::vector<std::string> kSpawnCookies = {"1000001", "1", "1", "10", "0", "0", "0", "0"};

// The trigger takes its settings as strings, so the seconds are formatted to text first. It gets
// no environment here, unlike the spawn trigger.
std::unique_ptr<dungeon::Trigger> Wait(skills::BattleRandom& random, float seconds) {
    auto trigger = std::make_unique<dungeon::WaitForSecondsTrigger>(&random);
    trigger->SetCookies({fmt::format("{}", seconds), "0", "0"});
    return trigger;
}

// The environment passed in decides which spawner the monsters go to. The trigger gets both
// arguments without owning them, so they must outlive it.
std::unique_ptr<dungeon::Trigger> SpawnOverTime(skills::BattleRandom& random, dungeon::Environment& environment) {
    auto trigger = std::make_unique<dungeon::SpawnOverTimeTrigger>(&random);
    trigger->SetEnv(environment);
    trigger->SetCookies(kSpawnCookies);
    return trigger;
}

}  // namespace

// --- DungeonWithStagesTestLogic --------------------------------------------------

DungeonWithStagesTestLogic::DungeonWithStagesTestLogic(const platform::engine::Input& keyboard,
                                                       platform::engine::Scene& scene)
    : keyboard(keyboard), scene(scene) {}

// Defined here because the header only forward-declares the spawner and the driver, and unique_ptr
// needs the full types to delete them. Members go in reverse order of declaration: the driver,
// then the dungeon, then the environment both refer to.
DungeonWithStagesTestLogic::~DungeonWithStagesTestLogic() = default;

// Uses defaultEnvironment, hero and battleRandom, so Start must have made them before the first
// call. The stage takes over the goal.
std::unique_ptr<dungeon::DefaultStage> DungeonWithStagesTestLogic::NewStage(std::unique_ptr<dungeon::Goal> goal,
                                                                            bool timed) {
    auto stage = std::make_unique<dungeon::DefaultStage>(defaultEnvironment.get());
    stage->AddGoal(std::move(goal));
    // The 10 s limit is optional; without it the hero's death is the only way to lose the stage.
    if (timed) stage->AddLosingCondition(std::make_unique<dungeon::CountdownTimerLosingCondition>(10.0f, *defaultEnvironment));
    stage->AddLosingCondition(std::make_unique<dungeon::HeroDeadLosingCondition>(hero.get()));
    // The first trigger is the 1 s wait, the second the spawning that follows it. Each stage gets
    // new trigger objects, so no progress carries over from one stage to the next.
    stage->AddChallenge(1, std::make_unique<dungeon::DefaultChallenge>(Wait(*battleRandom, 1.0f),
                                                                       SpawnOverTime(*battleRandom, *defaultEnvironment)));
    return stage;
}

void DungeonWithStagesTestLogic::Start() {
    battleRandom = std::make_unique<battle::SeededDraws>();
    dungeon = std::make_unique<dungeon::Dungeon>();
    spawner = std::make_unique<BenchSpawner>();
    heroObject = &scene.CreateObject("Character");
    hero = std::make_unique<dungeon::GameObjectCharacter>(heroObject);
    // The environment finds gate 1 by the name "Gate1".
    gates = {&scene.CreateObject("Gate1")};
    // Receives the address of the gates member, so that list has to be a member and not a local of
    // Start.
    defaultEnvironment = std::make_unique<dungeon::DefaultEnvironment>(hero.get(), spawner.get(), &gates);
    dungeon->AddComponent(std::make_unique<dungeon::EnvironmentComponent>(*defaultEnvironment));
    dungeon->AddStage(NewStage(std::make_unique<dungeon::KillAllEnemyGoal>(10, *defaultEnvironment), true));
    // Passing false leaves out the countdown, so this stage can take any length of time.
    dungeon->AddStage(NewStage(
        std::make_unique<dungeon::KillSpecificTypeOfEnemyGoal>(dungeon::MonsterType::Champion, 2, *defaultEnvironment),
        false));
    dungeon->AddGate(std::make_unique<dungeon::DefaultGate>(1, *defaultEnvironment));
    auto activator = std::make_unique<dungeon::HeroPositionStageActivator>(*defaultEnvironment);
    activator->SetCookies({"-1"});
    dungeon->AddStageActivator(std::move(activator));
    // Both stages, the gate and the activator are in place before the dungeon starts.
    dungeon->StartUp();
    dungeon->Start();
    driver = std::make_unique<KeyboardDungeonDriver>(keyboard, *heroObject, *dungeon, *defaultEnvironment);
    // Logs the result as it stands right after the start, before the first frame.
    core::DLog::Log("DUNGEON RESULT: " + helpers::EnumToString(driver->Result()));
}

void DungeonWithStagesTestLogic::Update(float dt) { driver->Update(dt); }

// --- ChallengeTestLogic ------------------------------------------------------------

bool ChallengeTestLogic::DebugLogTrigger::IsFinished() const {
    // Asked once and kept, so the logged answer and the returned one cannot differ. A false from
    // the wait trigger, for example, logs "WaitForSecondsTrigger is finished: False".
    const bool finished = trigger->IsFinished();
    core::DLog::Log(className + " is finished: " + (finished ? "True" : "False"));
    return finished;
}

ChallengeTestLogic::ChallengeTestLogic(platform::engine::Scene& scene) : scene(scene) {}

// Needs the spawner's full type, as above. The stage is declared last and so is destroyed before
// the environments and spawners its parts refer to.
ChallengeTestLogic::~ChallengeTestLogic() = default;

// The stage gets no goal and no losing condition, just the one challenge.
void ChallengeTestLogic::Start() {
    battleRandom = std::make_unique<battle::SeededDraws>();
    spawner = std::make_unique<BenchSpawner>();
    hero = std::make_unique<dungeon::GameObjectCharacter>(&scene.CreateObject("Character"));
    defaultEnvironment = std::make_unique<dungeon::DefaultEnvironment>(hero.get(), spawner.get());
    defaultStage = std::make_unique<dungeon::DefaultStage>(defaultEnvironment.get());
    // The spawn trigger works over a second, separate spawner.
    challengeSpawner = std::make_unique<BenchSpawner>();
    // Shares the hero with the stage's environment; only the spawner differs.
    challengeEnvironment = std::make_unique<dungeon::DefaultEnvironment>(hero.get(), challengeSpawner.get());
    // The helpers set the cookies and the environment before the triggers are wrapped. This order
    // matters, because the logging wrapper ignores both setters and the inner triggers would stay
    // unconfigured.
    defaultStage->AddChallenge(
        1, std::make_unique<dungeon::DefaultChallenge>(
               std::make_unique<DebugLogTrigger>(Wait(*battleRandom, 5.0f), "WaitForSecondsTrigger"),
               std::make_unique<DebugLogTrigger>(SpawnOverTime(*battleRandom, *challengeEnvironment),
                                                 "SpawnOverTimeTrigger")));
}

}  // namespace devtools
