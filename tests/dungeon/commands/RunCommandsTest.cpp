/*
 * Tests two commands of a running battle: the choice between a resurrection offer and a loss when
 * the hero dies, and the drinking of an HP potion. Each has a small world that wires the command
 * to a blackboard, a mode double and the run's record, and listens to the signals the command
 * sends. A new command is built for each death or press, so whatever must carry over from one to
 * the next, such as resurrections taken, potions used or a running cooldown, has to live in that
 * world. The tests set up the world first, execute the command, then compare signals, stock,
 * record and health.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "battle/damage/HealthComponent.h"
#include "battle/damage/SkillCooldownManager.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/commands/CheckDungeonCanResurrectionCmd.h"
#include "dungeon/commands/UseHpPotionCmd.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/ControlSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "support/dungeon/RunCommandDoubles.h"

namespace GAME_FILE_LOCAL {

using config::BattleMode;
using Keys = battle::DungeonBlackBoardName;

// --- The resurrection check after the hero's death ---

struct ResurrectionWorld {
    // The listeners hold this world's address, so it must stay where it was built. Any loss for a
    // reason other than the hero's death is written as plain "lost" and fails the comparisons.
    ResurrectionWorld() {
        offered.AddListener([this] { outcomes.push_back("offer"); });
        lost.AddListener([this](battle::DungeonLoseReason reason) {
            outcomes.push_back(reason == battle::DungeonLoseReason::MainCharacterDeath ? "lost by death" : "lost");
        });
    }

    void Die() { dungeon::CheckDungeonCanResurrectionCmd({&offered, &lost, &mode, &board}).Execute(); }

    core::BlackBoard board;
    dungeon_test::RunModeDouble mode;
    // Built from the board and the mode's hero, so it has to be declared after both.
    dungeon_test::RunRecord run{board, mode.hero};
    dungeon::ShowdDungeonResurrectionPopupSignal offered;
    dungeon::LoseBattleSignal lost;
    std::vector<std::string> outcomes;
};

struct ResurrectionCase {
    const char* name;
    bool modeAllows;
    int resurrectionsTaken;
    const char* outcome;
};

class ResurrectionChoiceTest : public ::testing::TestWithParam<ResurrectionCase> {};

TEST_P(ResurrectionChoiceTest, ChoosesTheOfferOrTheLossByModeAndRunAllowance) {
    const ResurrectionCase& c = GetParam();
    ResurrectionWorld world;
    world.mode.canResurrection = c.modeAllows;
    // Earlier resurrections are entered straight into the record, without a death or an offer, so
    // the outcomes hold just the death under test.
    for (int i = 0; i < c.resurrectionsTaken; ++i) world.run.Get().ResurrectionSuccess();

    world.Die();

    // Comparing the whole list also rules out a command that sends both signals or sends one
    // twice.
    EXPECT_EQ(world.outcomes, std::vector<std::string>{c.outcome});
}

// An offer needs both a mode that allows it and a run without an earlier resurrection; the other
// three combinations lose.
INSTANTIATE_TEST_SUITE_P(
    ByModeAndRun, ResurrectionChoiceTest,
    ::testing::Values(ResurrectionCase{"ModeRefusesOnFirstDeath", false, 0, "lost by death"},
                      ResurrectionCase{"ModeAllowsOnFirstDeath", true, 0, "offer"},
                      ResurrectionCase{"DeathAfterAResurrection", true, 1, "lost by death"},
                      ResurrectionCase{"ModeRefusesAfterAResurrection", false, 1, "lost by death"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResurrectionChoiceTest, OneRunOffersOneResurrectionOverTwoDeaths) {
    ResurrectionWorld world;
    world.Die();
    // The record alone carries the used resurrection to the second death, as Die builds a new
    // command.
    world.run.Get().ResurrectionSuccess();
    world.Die();
    EXPECT_EQ(world.outcomes, (std::vector<std::string>{"offer", "lost by death"}));
}

TEST(ResurrectionChoiceTest, AWorldWithoutTheRunsRecordLosesInsteadOfCrashing) {
    ResurrectionWorld world;
    // The entry is present but null, and the command treats that as a refusal: a loss by death,
    // though the same mode offers a resurrection on a first death when the record is there.
    world.board.SetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER, nullptr);
    world.Die();
    EXPECT_EQ(world.outcomes, std::vector<std::string>{"lost by death"});
}

// --- HP potions ---

std::shared_ptr<const config::EntityAbilities> ThousandHp() {
    auto abilities = std::make_shared<config::EntityAbilities>();
    abilities->HP = 1000;
    return abilities;
}

// Hero 1_1 with 1,000 HP in the battle's systems, three potions in stock, a
// mode that allows potions and hpPotionValue 0.3.
struct PotionWorld {
    PotionWorld() {
        mode.SetHpPotionsInStock(3);
        rules.potionsAllowed[BattleMode::Adventure] = true;
        // At 100 of 1,000 HP a single potion heals 0.3 * 1,000 = 300 and ends at 400, clear of the
        // cap.
        health().SetCurHealth(100.0f);
        success.AddListener([this] { ++successes; });
        ratio.AddListener([this](float value) { ratios.push_back(value); });
    }

    battle::HealthComponent& health() { return *hero.GetComponent<battle::HealthComponent>(); }

    // The count multiplies the healing, not the potions taken: a count of 2 still uses up one from
    // the stock.
    void Drink(int32_t count = 1) {
        dungeon::UseHpPotionCmd({&ratio, &metric, 0.3, &success, &mode, &rules, &battle.board, nullptr}).Execute(count);
    }

    // The potion button's cooldown of 5 seconds.
    void RegisterButtonCooldown() { battle.cooldowns.SetupCooldown(dungeon::UseHpPotionCmd::HP_POTION_ID, 5.0); }

    // The battle comes first because the hero is created in it and the run's record is placed on
    // its board.
    battle::testing::BattleSystemsWorld battle{3};
    core::Entity& hero = battle.CreateHero(0.0f, ThousandHp());
    dungeon_test::RunModeDouble mode;
    dungeon_test::ModeBoostRules rules;
    dungeon_test::RunRecord run{battle.board, mode.hero};
    dungeon_test::RecordingMetric metric;
    dungeon::UpdateMainCharacterHealthSignal ratio;
    dungeon::OnUseHpPotionSuccessSignal success;
    int successes = 0;
    std::vector<float> ratios;
};

// A maxPotion of 0 means the dungeon sets no limit of its own; usedBefore is the number of potions
// the run has already drunk.
struct PotionRefusal {
    const char* name;
    bool cooldownRunning;
    int32_t stock;
    BattleMode mode;
    int32_t maxPotion;
    int32_t usedBefore;
};

class PotionRefusalTest : public ::testing::TestWithParam<PotionRefusal> {};

TEST_P(PotionRefusalTest, ARefusedPotionConsumesAndHealsNothing) {
    const PotionRefusal& c = GetParam();
    PotionWorld world;
    world.mode.mode = c.mode;
    // Matters to the Arena row alone; the other rows play in Adventure, which the world's
    // constructor allows.
    world.rules.potionsAllowed[BattleMode::Arena] = false;
    world.mode.SetHpPotionsInStock(c.stock);
    world.mode.dungeonInfo.maxPotion = c.maxPotion;
    // Goes through the record and not through Drink, so the stock stays at the row's value and the
    // limit is the sole reason to refuse.
    for (int32_t i = 0; i < c.usedBefore; ++i) world.run.Get().UseHpPotion();
    if (c.cooldownRunning) {
        world.RegisterButtonCooldown();
        world.battle.cooldowns.ResetCooldown(dungeon::UseHpPotionCmd::HP_POTION_ID);
    }

    world.Drink();

    // A refusal must leave no trace: stock, record and health keep their values, and neither a
    // signal nor a metric goes out.
    EXPECT_EQ(world.mode.HpPotionsInStock(), c.stock);
    EXPECT_EQ(world.run.Get().GetNumOfHpPotionUsed(), c.usedBefore);
    EXPECT_FLOAT_EQ(world.health().CurHealth(), 100.0f);
    EXPECT_EQ(world.successes, 0);
    EXPECT_TRUE(world.ratios.empty());
    EXPECT_TRUE(world.mode.potionMetricHealth.empty());
}

// Each row breaks one rule and satisfies the rest, so a rule that is no longer checked shows up as
// its own failing row. The two limit rows, for instance, still have three potions in stock.
INSTANTIATE_TEST_SUITE_P(
    Rules, PotionRefusalTest,
    ::testing::Values(PotionRefusal{"CooldownRunning", true, 3, BattleMode::Adventure, 0, 0},
                      PotionRefusal{"NoneInStock", false, 0, BattleMode::Adventure, 0, 0},
                      PotionRefusal{"ArenaRefusesPotions", false, 3, BattleMode::Arena, 0, 0},
                      PotionRefusal{"DungeonLimitOfTwoReached", false, 3, BattleMode::Adventure, 2, 2},
                      PotionRefusal{"DungeonLimitOfOneReached", false, 3, BattleMode::Adventure, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct PotionHeal {
    const char* name;
    float hpBefore;
    int32_t count;
    float hpAfter;
};

class PotionHealTest : public ::testing::TestWithParam<PotionHeal> {};

TEST_P(PotionHealTest, OnePotionHealsTheFractionTimesTheCountUpToTheMaximum) {
    const PotionHeal& c = GetParam();
    PotionWorld world;
    world.health().SetCurHealth(c.hpBefore);

    world.Drink(c.count);

    EXPECT_FLOAT_EQ(world.health().CurHealth(), c.hpAfter);
    // One potion leaves the stock of three whatever the count was.
    EXPECT_EQ(world.mode.HpPotionsInStock(), 2);
    EXPECT_EQ(world.run.Get().GetNumOfHpPotionUsed(), 1);
    EXPECT_EQ(world.successes, 1);
    ASSERT_EQ(world.ratios.size(), 1u);
    // The signal carries the health after the heal as a fraction of the maximum: 400 of 1,000
    // gives 0.4, the capped hero gives 1.
    EXPECT_FLOAT_EQ(world.ratios[0], c.hpAfter / world.health().MaxHpForDisplay());
}

// The second row would reach 900 + 300 = 1,200 and stops at 1,000; the third heals 2 * 300 on top
// of 100.
INSTANTIATE_TEST_SUITE_P(Heals, PotionHealTest,
                         ::testing::Values(PotionHeal{"LowHero", 100.0f, 1, 400.0f},
                                           PotionHeal{"NearlyFullHeroIsCapped", 900.0f, 1, 1000.0f},
                                           PotionHeal{"CountOfTwoHealsTwiceStillOnePotion", 100.0f, 2, 700.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PotionTest, TwoPressesWithinTheButtonsCooldownDrinkOnePotion) {
    PotionWorld world;
    world.RegisterButtonCooldown();
    world.Drink();
    world.Drink();
    EXPECT_EQ(world.mode.HpPotionsInStock(), 2);
    EXPECT_FLOAT_EQ(world.health().CurHealth(), 400.0f);
    // The first drink started the cooldown, and as no time passes in this test the full 5 seconds
    // are still left.
    EXPECT_FLOAT_EQ(world.battle.cooldowns.GetCooldown(dungeon::UseHpPotionCmd::HP_POTION_ID), 5.0f);
}

TEST(PotionTest, WithoutTheButtonsCooldownEveryRequestDrinks) {
    PotionWorld world;
    // Without a registered cooldown nothing holds back the second press: 100 goes to 400 and then
    // to 700, and the stock from 3 to 1.
    world.Drink();
    world.Drink();
    EXPECT_EQ(world.mode.HpPotionsInStock(), 1);
    EXPECT_FLOAT_EQ(world.health().CurHealth(), 700.0f);
}

// One battle world at a time: the routine runner is the application's.
TEST(PotionTest, ADungeonLimitOfTwoRefusesTheThirdWithStockLeft) {
    PotionWorld world;
    world.mode.dungeonInfo.maxPotion = 2;
    // The third press meets two potions used against a limit of two, so one of the three in stock
    // stays.
    for (int i = 0; i < 3; ++i) world.Drink();
    EXPECT_EQ(world.run.Get().GetNumOfHpPotionUsed(), 2);
    EXPECT_EQ(world.mode.HpPotionsInStock(), 1);
}

TEST(PotionTest, ADungeonLimitOfZeroLeavesOnlyTheStock) {
    PotionWorld world;
    // Three presses empty the stock, and the fourth is refused for lack of potions, not by a
    // limit.
    for (int i = 0; i < 4; ++i) world.Drink();
    EXPECT_EQ(world.run.Get().GetNumOfHpPotionUsed(), 3);
    EXPECT_EQ(world.mode.HpPotionsInStock(), 0);
}

TEST(PotionTest, TheModesRuleIsAskedWithTheCurrentMode) {
    PotionWorld world;
    // The rules hold no permission for this mode, so the potion is refused; the list shows they
    // were asked exactly once.
    world.mode.mode = BattleMode::RaidBoss;
    world.Drink();
    EXPECT_EQ(world.rules.asked, std::vector<BattleMode>{BattleMode::RaidBoss});
    EXPECT_EQ(world.successes, 0);
}

TEST(PotionTest, TheAnalyticsSeeTheHealthBeforeTheHealAndTheirFailureDoesNotStopThePotion) {
    test_support::LogCapture log;
    PotionWorld world;
    // The metric throws when it is sent. The command logs the error and goes on to heal, and the
    // recorded 100 shows that the metric goes out before the health changes.
    world.mode.potionMetricThrows = true;
    world.Drink();
    EXPECT_EQ(world.mode.potionMetricHealth, std::vector<float>{100.0f});
    EXPECT_FLOAT_EQ(world.health().CurHealth(), 400.0f);
    EXPECT_TRUE(log.HasError("analytics are down"));
}

// A potion drunk counts in the death the analytics are tracking, of an
// adventure run, a tower run or both; a refused one counts in none.
TEST(PotionTest, ADrunkPotionCountsInTheDeathsTheAnalyticsTrack) {
    struct Case {
        const char* name;
        bool trackingInDungeon, trackingInTower, refused;
        std::vector<std::string> counted;
    };
    const std::vector<Case> cases{
        {"none tracked", false, false, false, {}},
        {"an adventure death", true, false, false, {"potion in dungeon death"}},
        {"a tower death", false, true, false, {"potion in tower death"}},
        {"both, adventure first", true, true, false, {"potion in dungeon death", "potion in tower death"}},
        {"refused", true, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop, so the previous case's world is gone before the next one starts.
        PotionWorld world;
        world.metric.trackingDeathInDungeon = c.trackingInDungeon;
        world.metric.trackingDeathInTower = c.trackingInTower;
        // Both deaths stay tracked here, so the empty stock is what keeps the events empty.
        if (c.refused) world.mode.SetHpPotionsInStock(0);
        world.Drink();
        EXPECT_EQ(world.metric.events, c.counted);
    }
}

TEST(PotionTest, WithoutTheHeroNothingIsConsumed) {
    PotionWorld world;
    // The command finds the hero through the board, so clearing this entry is enough. It has to
    // notice before it touches the stock or the record.
    world.battle.board.SetEntry<core::Entity*>(Keys::MAIN_CHARACTER, nullptr);
    world.Drink();
    EXPECT_EQ(world.mode.HpPotionsInStock(), 3);
    EXPECT_EQ(world.run.Get().GetNumOfHpPotionUsed(), 0);
    EXPECT_EQ(world.successes, 0);
}

}  // namespace GAME_FILE_LOCAL
