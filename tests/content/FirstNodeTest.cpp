#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/dungeon/BattleEventLog.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// Frames of 20 ms before the run starts, then the minute of battle allowed.
constexpr int kSetUpFrameLimit = 300;
constexpr int kBattleFrameLimit = 3000;
constexpr int kFramesPerSecond = 50;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// What an auto-played run of node 1 came to, with every event on the frame
// of battle it came on.
struct AutoPlayRecord {
    bool won = false;
    int battleFrames = 0;
    float heroHealthShare = 0.0f;
    std::string log;
};

// Node 1 as the game's run plays it on auto-play with the seed given, until
// the win, the failure or the minute is up.
class AutoPlayedNodeOne {
public:
    explicit AutoPlayedNodeOne(int32_t seed) : seed(seed) {
        events.onRunStart = [this](dungeon::DungeonContext& context) {
            hero = context.Injection().Get<dungeon::DungeonService>()->GetEntry<core::Entity*>(
                dungeon::DungeonService::Keys::MAIN_CHARACTER);
            auto* ai = hero ? hero->GetComponent<battle::NewMonsterAIComponent>() : nullptr;
            events.Note(ai ? "hero AI tab " + ai->mobType : "the hero has no AI");
            if (ai) {
                ai->On_ExcuteAction.Add([this](battle::AbsAction& action) {
                    events.Note("hero executes " + std::string(action.ToString()) +
                                dungeon_test::BattleEventLog::At(*hero));
                });
            }
        };
    }

    AutoPlayRecord Play() {
        // A new account's hero starts at level 1.
        battle.Hero().level = 1;
        battle.StartAutoPlay(seed);
        while (battle.Frames() < kSetUpFrameLimit && !events.started && battle.Errors().empty()) {
            battle.Frame();
            events.Attach(battle.Context(), battle.Field());
        }
        for (; events.started && battleFrames < kBattleFrameLimit && !events.won && !events.failed; ++battleFrames) {
            battle.Frame();
            events.Attach(battle.Context(), battle.Field());
            if ((battleFrames + 1) % kFramesPerSecond == 0) NoteFighters();
        }
        if (!events.started) events.Note("the run never started");
        for (const std::string& error : battle.Errors()) events.Note("left with " + error);
        AutoPlayRecord record{events.won, battleFrames, 0.0f, ""};
        if (const auto* health = hero ? hero->GetComponent<battle::HealthComponent>() : nullptr)
            record.heroHealthShare = health->CurHealth() / health->MaxHealth();
        record.log = events.Text();
        return record;
    }

private:
    // Once a second: where every fighter stands, its health, and what its
    // AI is doing.
    void NoteFighters() {
        dungeon::BattleField* field = battle.Field();
        if (!field || !field->entityWorld) return;
        std::string text = "fighters:";
        for (core::Entity* entity : field->entityWorld->EntityManager().ActiveEntities()) {
            if (!battle::BattleUtils::IsValidEntity(entity) || !entity->HasComponent<battle::HealthComponent>()) continue;
            text += " [" + entity->Tag() + dungeon_test::BattleEventLog::At(*entity);
            if (const auto* ai = entity->GetComponent<battle::NewMonsterAIComponent>()) {
                if (!ai->Enable()) text += " AI off";
                if (const battle::AbsAction* action = ai->currentAction)
                    text += " " + std::string(action->ToString()) + (action->IsInExitState() ? " done" : "");
                if (!ai->currentTarget) text += " no target";
            }
            text += "]";
        }
        events.Note(text);
    }

    int32_t seed;
    int battleFrames = 0;
    core::Entity* hero = nullptr;
    // Written by the battle's listeners until the battle has gone.
    dungeon_test::BattleEventLog events{[this] { return battleFrames; }};
    app_test::NodeOneBattle battle;
};

// Content target "first_node": a new account's hero 1_1 at level 1 clears
// node 1 by auto-play within a minute of battle with at least half its
// health left, whatever the seed.
class FirstNodeTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(FirstNodeTest, AutoPlayClearsNodeOneWithinAMinuteWithHalfTheHeroHealthLeft) {
    const AutoPlayRecord run = AutoPlayedNodeOne(GetParam()).Play();
    std::cout << "seed " << GetParam() << ": " << (run.won ? "won" : "not won") << " after "
              << run.battleFrames * kFrameSeconds << " s with " << static_cast<int>(run.heroHealthShare * 100)
              << " % health left\n";
    ASSERT_TRUE(run.won) << run.log;
    EXPECT_LE(run.battleFrames * kFrameSeconds, 60.0f) << run.log;
    EXPECT_GE(run.heroHealthShare, 0.5f) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstNodeTest, ::testing::Range(1, 11));

}  // namespace GAME_FILE_LOCAL
