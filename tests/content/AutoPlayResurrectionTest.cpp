#include <gtest/gtest.h>

#include <cstdint>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleEventLog.h"

namespace GAME_FILE_LOCAL {

// The hero falls once the first monsters are met.
constexpr int kFallAt = 150;
// The fall, the offer, the resurrection and the whole node after it.
constexpr int kFrameLimit = 4000;
constexpr int32_t kSeed = 20261228;

// Hero 1_1 on auto-play is struck down in node 1, the player takes the
// resurrection offered, and auto-play fights on from where the hero stood
// up to the win.
TEST(AutoPlayResurrectionTest, AutoPlayFightsOnAfterTheResurrectionToTheWin) {
    test_support::LogCapture log;
    int frames = 0;
    int offers = 0;
    core::Entity* hero = nullptr;
    platform::inject::InjectionBinder* binder = nullptr;
    dungeon_test::BattleEventLog events{[&frames] { return frames; }};
    app_test::NodeOneBattle battle;
    events.onRunStart = [&](dungeon::DungeonContext& context) {
        binder = &context.Injection();
        binder->Get<dungeon::ShowdDungeonResurrectionPopupSignal>()->AddListener([&] {
            events.Note("resurrection offered");
            ++offers;
            binder->Get<dungeon::MainCharacterResurrectionSuccessSignal>()->Dispatch();
        });
        hero = binder->Get<dungeon::DungeonService>()->GetEntry<core::Entity*>(
            dungeon::DungeonService::Keys::MAIN_CHARACTER);
    };
    battle.StartAutoPlay(kSeed);
    // The fall fails the stage first; the offer follows.
    for (; frames < kFrameLimit && !events.won && battle.Errors().empty(); ++frames) {
        battle.Frame();
        events.Attach(battle.Context(), battle.Field());
        if (events.started && frames == kFallAt)
            hero->GetComponent<battle::HealthComponent>()->ChangeToDeath(battle::DeathReason::InstantKill);
    }

    ASSERT_EQ(offers, 1) << events.Text() << log.Text();
    EXPECT_TRUE(events.won) << events.Text();
    EXPECT_FALSE(hero->GetComponent<battle::NewMonsterAIComponent>()->IsRemoved());
}

}  // namespace GAME_FILE_LOCAL
