/*
 * Runs dungeon 1 from the project's own data folder, without a display, until it has a result. The
 * test loads the config tables, instantiates the node's layout template, mixes both into one
 * definition and has the factory build a dungeon from it. The small part classes in front are
 * registered under the class names the config asks for, so the stages run on simple timing and on
 * the hero's position. The loop moves the hero and processes the system, and the activators and
 * the death condition read that hero through the shared environment. Listeners and the spawn list
 * must be in place before the dungeon is started.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SeededDraws.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/environment/DungeonSystem.h"
#include "dungeon/factory/DungeonFactory.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/spawn/SpawnedMonsterList.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "support/dungeon/DungeonDoubles.h"

namespace GAME_FILE_LOCAL {

// Stage parts for the run: a stage completes once its goals are achieved
// and fails once a condition is met; goals hold after a second of dungeon
// time; the hero-death condition watches the hero; triggers finish at once;
// activators fire once the hero passed their cookie's x.
class RunStage final : public dungeon::Stage {
public:
    // The goal hears of its stage while the parameter still owns it. After the move the parameter
    // is null, so swapping the two lines would call through a null pointer.
    void AddGoal(std::unique_ptr<dungeon::Goal> goal) override {
        goal->OnAddedToStage(*this);
        goals_.push_back(std::move(goal));
    }
    void AddLosingCondition(std::unique_ptr<dungeon::LosingCondition> condition) override {
        conditions_.push_back(std::move(condition));
    }
    // The number that comes with the challenge is dropped. Challenges stay in the order they were
    // added and are updated side by side.
    void AddChallenge(int32_t, std::unique_ptr<dungeon::Challenge> challenge) override {
        challenges_.push_back(std::move(challenge));
    }
    dungeon::StageResult EvaluationResult() const override { return result_; }
    // Going back to Undefined lets Update work again, but the goals keep their elapsed time. A
    // stage whose goals already held would complete again on its next update.
    void ResetResult() override { result_ = dungeon::StageResult::Undefined; }
    void Update(float dt) override {
        // A decided result is final until ResetResult: from then on no part of the stage is
        // updated.
        if (result_ != dungeon::StageResult::Undefined) return;
        for (auto& challenge : challenges_) challenge->Update(dt, 1);
        for (auto& goal : goals_) goal->Update(dt);
        for (auto& condition : conditions_) condition->Update(dt);
        // Conditions are asked before goals, so if the hero is dead in the same step in which the
        // last goal is achieved, the stage counts as Failed.
        if (std::any_of(conditions_.begin(), conditions_.end(), [](const auto& c) { return c->IsMet(); })) {
            result_ = dungeon::StageResult::Failed;
        } else if (!goals_.empty() &&
                   std::all_of(goals_.begin(), goals_.end(), [](const auto& g) { return g->IsAchieved(); })) {
            // std::all_of is true for an empty list, which is why the branch also asks for at
            // least one goal. A stage without goals stays Undefined unless a losing condition is
            // met.
            result_ = dungeon::StageResult::Completed;
        }
    }
    void ListenToWaveCycle(WaveListener) override {}
    void UnlistenToWaveCycle(WaveListener) override {}
    std::string ToString() const override { return "RunStage"; }

private:
    std::vector<std::unique_ptr<dungeon::Goal>> goals_;
    std::vector<std::unique_ptr<dungeon::LosingCondition>> conditions_;
    std::vector<std::unique_ptr<dungeon::Challenge>> challenges_;
    dungeon::StageResult result_ = dungeon::StageResult::Undefined;
};

// Stands in for the four kill goals registered in RunParts, so a stage completes by time and no
// monster has to die.
class SecondGoal final : public dungeon::Goal, public dungeon::CookieReceiver {
public:
    explicit SecondGoal(dungeon::Environment&) {}
    void SetCookies(const std::vector<std::string>&) override {}
    bool IsAchieved() const override { return elapsed_ >= 1.0f; }
    // The clock adds up only the time its stage hands on, so it starts with the stage's first
    // update. At 0.02 s a step it needs about fifty updates to reach 1.0.
    void Update(float dt) override { elapsed_ += dt; }
    void OnAddedToStage(dungeon::Stage&) override {}
    std::string Reason() const override { return "waiting"; }

private:
    float elapsed_ = 0.0f;
};

// Registered for the countdown as well as for the hero's death, so running out of time cannot fail
// a stage in this run.
class HeroDeathCondition final : public dungeon::LosingCondition, public dungeon::CookieReceiver {
public:
    explicit HeroDeathCondition(dungeon::Environment& environment) : environment_(environment) {}
    void SetCookies(const std::vector<std::string>&) override {}
    bool IsMet() const override { return environment_.GetCharacter().IsDead(); }
    void Update(float) override {}

private:
    // Held by reference, so the environment has to outlive the dungeon that owns this condition.
    // The test declares it before the dungeon and so destroys it after.
    dungeon::Environment& environment_;
};

class DoneTrigger final : public dungeon::Trigger {
public:
    bool IsFinished() const override { return true; }
    void Update(float, int32_t) override {}
    void SetEnv(dungeon::Environment&) override {}
    void SetCookies(const std::vector<std::string>&) override {}
    std::string UnfinishedReason() const override { return {}; }
};

class PairOfTriggers final : public dungeon::Challenge {
public:
    PairOfTriggers(std::unique_ptr<dungeon::Trigger> start, std::unique_ptr<dungeon::Trigger> main)
        : start_(std::move(start)), main_(std::move(main)) {}
    bool IsFinished() const override { return start_->IsFinished() && main_->IsFinished(); }
    // One trigger is updated per call, the start trigger until it is finished and the main one
    // after that. The choice is made before the update, so the main trigger gets its first update
    // on the call after the one that finished the start trigger.
    void Update(float dt, int32_t wave) override { (start_->IsFinished() ? main_ : start_)->Update(dt, wave); }
    std::string UnfinishedReason() const override { return {}; }

private:
    std::unique_ptr<dungeon::Trigger> start_;
    std::unique_ptr<dungeon::Trigger> main_;
};

class HeroPastLine final : public dungeon::StageActivator, public dungeon::CookieReceiver {
public:
    explicit HeroPastLine(dungeon::Environment& environment) : environment_(environment) {}
    // The first cookie is read as an x position for the three activator kinds registered in
    // RunParts. An empty list makes at() throw and text that is no number makes stof throw, so bad
    // data stops the test instead of leaving the line at 0.
    void SetCookies(const std::vector<std::string>& cookies) override { line_ = std::stof(cookies.at(0)); }
    bool IsActive() const override { return active_; }
    // This latches: once the hero was past the line, the activator stays active even if the hero
    // walks back, and Deactivate does not clear it. The comparison is strict, so standing exactly
    // on the line is not enough.
    void Update(float) override { active_ = active_ || environment_.GetCharacter().Position().x > line_; }
    void Activate() override {}
    void Deactivate() override {}

private:
    dungeon::Environment& environment_;
    float line_ = 0.0f;
    bool active_ = false;
};

dungeon::DungeonPartRegistry RunParts() {
    auto registry = dungeon::DungeonPartRegistry::WithShippedGates();
    for (const char* goal : {"KillAllEnemy", "KillAllEnemy2", "KillSpecificTypeOfEnemy", "KillEnemyOfSpecificId"}) {
        registry.RegisterGoal<SecondGoal>(config::GoalClassName(goal));
    }
    for (const char* condition : {"CountdownTimer", "HeroDead"}) {
        registry.RegisterLosingCondition<HeroDeathCondition>(config::LosingConditionClassName(condition));
    }
    for (const char* trigger : {"WaitForSeconds", "WaitForDistance", "SpawnOverTime"}) {
        registry.RegisterTrigger<DoneTrigger>(config::TriggerClassName(trigger));
    }
    for (const char* activator : {"HeroPosition", "ChallengeTimer", "ChallengeLevelUp"}) {
        registry.RegisterStageActivator<HeroPastLine>(config::TemplateStageActivatorClassName(activator));
    }
    registry.SetStageMaker([](dungeon::Environment&) { return std::make_unique<RunStage>(); });
    registry.SetChallengeMaker([](auto start, auto main) {
        return std::make_unique<PairOfTriggers>(std::move(start), std::move(main));
    });
    return registry;
}

TEST(ShippedNodeRunTest, TheFirstAdventureNodeRunsToCompletedWhileTheHeroWalksOn) {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    config::ConfigManager configs{config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0"};
    configs.Init();
    platform::engine::ComponentRegistry registry;
    // The level components are registered before the template is instantiated, as the inspector is
    // fetched from the built object further down.
    config::RegisterLevelTemplateComponents(registry);
    platform::engine::Scene scene{registry};

    const auto dungeons = configs.GetConfig<config::DungeonConfig>();
    ASSERT_NE(dungeons, nullptr);
    auto layout = platform::engine::InstantiateTemplate(assets, scene, dungeons->GetDungeonInfo(1)->nodeSpawner);
    ASSERT_TRUE(layout.Ok()) << layout.ErrorMessage();
    const auto* inspector = layout.Value()->GetComponent<config::DungeonConfigInspector>();
    ASSERT_NE(inspector, nullptr);
    const auto definition = config::MixDungeonConfigAdapter::Create(
        std::make_unique<config::DungeonConfigToRawDungeonConfigAdapter>(dungeons), inspector);
    const config::Configs::Dungeon& node = definition->GetDungeonById(1);

    // The gate objects as the dungeon's set-up places them.
    std::vector<platform::engine::SceneObject*> gates;
    for (const int32_t gateId : node.GateIdList()) {
        auto& gate = scene.CreateObject("Gate" + std::to_string(gateId));
        // A gate's first cookie is its x position, so the object for gate id 3 would be called
        // Gate3 and stand at that x with y and z at 0.
        gate.GetTransform().SetPosition({std::stof(definition->GetGateById(gateId).CookiesList().at(0)), 0.0f, 0.0f});
        gates.push_back(&gate);
    }
    dungeon_test::StandingCharacter hero;
    dungeon_test::RecordingSpawner spawner;
    dungeon::DefaultEnvironment environment(&hero, &spawner, &gates);
    const auto parts = RunParts();
    auto dungeon = dungeon::DungeonFactory(definition.get(), &environment, &parts).CreateDungeon(1);
    battle::SeededDraws draws;
    // The list needs the dungeon and the dungeon needs the environment, so the environment gets
    // the list afterwards, through its setter and before the start.
    dungeon::SpawnedMonsterList tickets(*dungeon, draws);
    environment.SetSpawnMonsterList(&tickets);
    std::vector<std::string> events;
    // Attached before StartUp and Start so that the first stage's Start is recorded too. The
    // environment is told of a stage's start from here, since nothing else in the test passes it
    // on.
    dungeon->ListenToStageCycle([&](int32_t order, dungeon::StageCycle cycle) {
        events.push_back(std::to_string(order) + helpers::EnumToString(cycle));
        if (cycle == dungeon::StageCycle::Start) environment.OnStageStart(order);
    });
    battle::FinishSpawnMonsterSignal finished;
    battle::StartBossWarningEffectSignal warning;
    dungeon::DungeonSystem system(*dungeon, finished, warning);
    dungeon->StartUp();
    dungeon->Start();

    int steps = 0;
    // The limit is 3000 steps of 0.02 s, which is 60 s of dungeon time. The hero walks 0.1 per
    // step, 5 units a second and at most 300 units, so a dungeon that gets stuck ends the loop as
    // Undefined and fails below.
    for (; steps < 50 * 60 && dungeon->Result() == dungeon::DungeonResult::Undefined; ++steps) {
        hero.position.x += 0.1f;
        system.Process(0.02f);
    }
    ASSERT_EQ(dungeon->Result(), dungeon::DungeonResult::Completed) << "after " << steps << " steps";
    const std::size_t stageCount = node.StageList().size();
    // With a single stage the change from one stage to the next would not be covered.
    ASSERT_GE(stageCount, 2u);
    EXPECT_EQ(events.front(), "1Start");
    EXPECT_EQ(events.back(), std::to_string(stageCount) + "Clear");
    // For two stages that is Start, Clear and End of the first plus Start and Clear of the second:
    // 3 * 2 - 1 = 5 events.
    EXPECT_EQ(events.size(), 3 * stageCount - 1) << "Start, Clear and End of each stage but the last one's End";
    EXPECT_EQ(definition->GetDungeonById(1).StageList().size(), stageCount) << "the definition stays as it was";
}

}  // namespace GAME_FILE_LOCAL
