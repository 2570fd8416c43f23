#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/SpawnedMonsterComponents.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/signals/DungeonSpawnSignals.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"

namespace GAME_FILE_LOCAL {

// Frames of 20 ms before the run starts, then the minute of battle allowed.
constexpr int kSetUpFrameLimit = 300;
constexpr int kBattleFrameLimit = 3000;
constexpr int kFramesPerSecond = 50;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// What an auto-played run of node 1 came to, with every event on its frame.
struct AutoPlayRecord {
    bool won = false;
    bool failed = false;
    int battleFrames = 0;
    float heroHealthShare = 0.0f;
    std::vector<std::string> events;

    std::string Log() const {
        std::string text;
        for (const std::string& event : events) text += event + "\n";
        return text;
    }
};

// Node 1 as the game loads it, the hero's AI switched on as the run starts
// (as the game's auto-play does), played until the win, the failure or the
// minute is up.
class AutoPlayedNodeOne {
public:
    explicit AutoPlayedNodeOne(int32_t seed) : seed(seed) {}

    AutoPlayRecord Play() {
        battle.Start(seed);
        while (battle.Frames() < kSetUpFrameLimit && !started && battle.Errors().empty()) {
            battle.Frame();
            Attach();
        }
        for (int frame = 0; started && frame < kBattleFrameLimit && !record.won && !record.failed; ++frame) {
            battle.Frame();
            Attach();
            ++record.battleFrames;
            if (record.battleFrames % kFramesPerSecond == 0) NoteFighters();
        }
        if (!started) Note("the run never started");
        for (const std::string& error : battle.Errors()) Note("left with " + error);
        if (!battle.Context()) Note("the battle scene is gone");
        if (const auto* health = hero ? hero->GetComponent<battle::HealthComponent>() : nullptr)
            record.heroHealthShare = health->CurHealth() / health->MaxHealth();
        return record;
    }

private:
    void Note(const std::string& event) { record.events.push_back(std::to_string(record.battleFrames) + " " + event); }

    static std::string At(const core::Entity& entity) {
        const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
        const auto* health = entity.GetComponent<battle::HealthComponent>();
        std::string text = mediator ? " x " + std::to_string(mediator->Position().x) : std::string();
        if (health) text += " hp " + std::to_string(static_cast<int>(health->CurHealth()));
        return text;
    }

    // Once a second: where every fighter stands, its health, and what its
    // AI is doing.
    void NoteFighters() {
        dungeon::BattleField* field = battle.Field();
        if (!field || !field->entityWorld) return;
        std::string text = "fighters:";
        for (core::Entity* entity : field->entityWorld->EntityManager().ActiveEntities()) {
            if (!battle::BattleUtils::IsValidEntity(entity) || !entity->HasComponent<battle::HealthComponent>()) continue;
            text += " [" + entity->Tag() + At(*entity);
            if (const auto* ai = entity->GetComponent<battle::NewMonsterAIComponent>()) {
                if (!ai->Enable()) text += " AI off";
                if (const battle::AbsAction* action = ai->currentAction)
                    text += " " + action->ToString() + (action->IsInExitState() ? " done" : "");
                if (!ai->currentTarget) text += " no target";
            }
            text += "]";
        }
        Note(text);
    }

    void Attach() {
        dungeon::DungeonContext* context = battle.Context();
        if (!context) return;
        platform::inject::InjectionBinder& binder = context->Injection();
        if (!signalsHeard) {
            signalsHeard = true;
            binder.Get<dungeon::OnDungeonStartSignal>()->AddOnce([this, &binder] {
                started = true;
                binder.Get<dungeon::SetEnableAISignal>()->Dispatch(true);
                Note("start, auto-play on");
            });
            binder.Get<battle::FinishSpawnMonsterSignal>()->AddListener([this](core::Entity* monster) {
                const auto* id = monster ? monster->GetComponent<battle::MonsterIdEntityComponent>() : nullptr;
                Note("spawn " + (id ? id->ConfigId() : std::string("?")) + (monster ? At(*monster) : ""));
            });
            binder.Get<dungeon::OnEnterDungeonStageSignal>()->AddListener(
                [this](int32_t stage) { Note("enter stage " + std::to_string(stage)); });
            binder.Get<dungeon::OnDungeonStageClearSignal>()->AddListener(
                [this](int32_t stage) { Note("clear stage " + std::to_string(stage)); });
            binder.Get<dungeon::DungeonWinSignal>()->AddListener([this] {
                Note("win");
                record.won = true;
            });
            binder.Get<dungeon::DungeonFailedSignal>()->AddListener([this] {
                Note("failed");
                record.failed = true;
            });
        }
        dungeon::DungeonService* board = battle.Board();
        dungeon::BattleField* field = battle.Field();
        if (!board || !field || !field->entityWorld) return;
        core::EntityWorld& world = *field->entityWorld;
        if (!deathsHeard) {
            if (auto* damage = world.SystemManager().GetSystem<battle::DamageCalculationSystem>()) {
                deathsHeard = true;
                damage->ListenToEntityDeath([this](core::Entity& entity) { Note("death of " + entity.Tag() + At(entity)); });
            }
        }
        if (started && !hero) {
            hero = board->GetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER);
            auto* ai = hero ? hero->GetComponent<battle::NewMonsterAIComponent>() : nullptr;
            Note(ai ? "hero AI " + ai->mobType : "the hero has no AI");
            if (ai) {
                ai->On_ExcuteAction.Add([this](battle::AbsAction& action) {
                    Note("hero executes " + action.ToString() + At(*hero));
                });
            }
        }
    }

    int32_t seed;
    // Written by the battle's listeners until the battle has gone.
    AutoPlayRecord record;
    app_test::NodeOneBattle battle;
    core::Entity* hero = nullptr;
    bool signalsHeard = false;
    bool deathsHeard = false;
    bool started = false;
};

// Content target "first_node": a new account's hero 1_1 at level 1 clears
// node 1 by auto-play within a minute of battle with at least half its
// health left, whatever the seed.
class FirstNodeTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(FirstNodeTest, AutoPlayClearsNodeOneWithinAMinuteWithHalfTheHeroHealthLeft) {
    const AutoPlayRecord run = AutoPlayedNodeOne(GetParam()).Play();
    std::cout << "seed " << GetParam() << ": " << (run.won ? "won" : run.failed ? "lost" : "not over") << " after "
              << run.battleFrames * kFrameSeconds << " s with " << static_cast<int>(run.heroHealthShare * 100)
              << " % health left\n";
    ASSERT_TRUE(run.won) << run.Log();
    EXPECT_LE(run.battleFrames * kFrameSeconds, 60.0f) << run.Log();
    EXPECT_GE(run.heroHealthShare, 0.5f) << run.Log();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstNodeTest, ::testing::Range(1, 11));

}  // namespace GAME_FILE_LOCAL
