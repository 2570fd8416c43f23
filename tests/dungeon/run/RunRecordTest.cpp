/*
 * Checks how a run's record turns its counters into points, grades, rewards and the parameters of
 * a win. Most tests write the counters directly with Play, then ask the record for a result, so no
 * fight has to be simulated. RunRecordTables supplies the configs, the hero and the random
 * generator behind each record; the shard tests seed or copy that generator to know the roll
 * beforehand. The adventure, tower and raid wins are built from the same counters but report
 * different parts of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "platform/settings/Settings.h"
#include "support/dungeon/RunRecordTables.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonDataManager;
using run_test::RunRecordTables;

// What a run did, written into its record.
struct RunFacts {
    int32_t damage = 0;
    int32_t seconds = 0;
    int32_t dungeonKills = 0;
    int32_t completed = 0;
};

// Overwrites four counters, and a fact left out is written as 0, so a record can be played again
// with new figures. Potions used, boosts and kills of other spawn sources are not touched and
// carry over to the next Play on the same record.
void Play(DungeonDataManager& record, const RunFacts& facts) {
    record.dungeonDamageTaken.damageTaken = static_cast<float>(facts.damage);
    record.dungeonPlayTime.time = static_cast<float>(facts.seconds);
    record.dungeonMonsterKilledManager.dictionary[skills::SpawnSource::Dungeon_System] = facts.dungeonKills;
    record.dungeonObjectiveManager.completed = facts.completed;
}

// The run's experience and souls with their bonuses.
struct RunRewards {
    // No expected result is negative, so an output that a calculation left unwritten would show up
    // as -1.
    int32_t baseExp = -1;
    int32_t bonusExp = -1;
    int32_t baseSoul = -1;
    int32_t bonusSoul = -1;
};

// Runs both calculations once. Each also logs its terms, which EachCalculationLogsItsTerms counts
// on.
RunRewards Rewards(const DungeonDataManager& record) {
    RunRewards rewards;
    record.CalculateExp(rewards.baseExp, rewards.bonusExp);
    record.CalculateSoul(rewards.baseSoul, rewards.bonusSoul);
    return rewards;
}

userdata::ItemInfo Piece(int32_t collectId) {
    userdata::ItemInfo item;
    item.quantity = 1;
    item.EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>();
    item.EquipmentConfigId->collectId = collectId;
    return item;
}

class RunRecordTest : public ::testing::Test {
protected:
    // Declared before record, which is made from it, and therefore destroyed after it.
    RunRecordTables tables;
    std::unique_ptr<DungeonDataManager> record = tables.Record(RunRecordTables::kTenKillDungeon);
};

TEST_F(RunRecordTest, ANewRecordStartsAsTheRunBegins) {
    // A new run grants one resurrection, and using it takes the permission away.
    EXPECT_TRUE(record->CanResurrection());
    record->ResurrectionSuccess();
    EXPECT_FALSE(record->CanResurrection());
    EXPECT_EQ(record->GetNode(), RunRecordTables::kTenKillDungeon);
    EXPECT_EQ(record->GetDisplayName(), "Daz");
    EXPECT_TRUE(record->IsEnableSlowMotionWhenWin());
    EXPECT_EQ(record->GetCurrentStage(), 0);
    using userdata::BoostItemType;
    for (auto type : {BoostItemType::HpPotion, BoostItemType::BonusExpGainTicket, BoostItemType::BonusSoulGainTicket,
                      BoostItemType::AutoTicket}) {
        EXPECT_FALSE(record->IsUsedBoostItem(type));
    }
    record->SetUseBoostItem(BoostItemType::AutoTicket, true);
    EXPECT_TRUE(record->IsUsedBoostItem(BoostItemType::AutoTicket));
    // The four types had their entries already, so switching AutoTicket on changed a value and
    // added none.
    EXPECT_EQ(record->dictUseBoostItem.size(), 4u);
}

TEST_F(RunRecordTest, AMissingSourceIsNamed) {
    // Nothing is filled in here, and the blackboard is the source that gets reported.
    DungeonDataManager::Sources sources;
    // Caught by hand because the message is compared, not just the type of the error.
    try {
        DungeonDataManager made(sources);
        FAIL() << "made without sources";
    } catch (const core::NullReferenceError& error) {
        EXPECT_EQ(std::string(error.what()), "Dungeon blackboard is null");
    }
}

TEST_F(RunRecordTest, UpdatesAdvanceThePlayTimeBeforeTheListenersHearIt) {
    std::vector<int32_t> heard;
    // The played time is read in whole seconds, so the steps read as 0 (0.5 s) and 1 (1.0 s). If
    // listeners ran before the step was added, they would hear 0 twice.
    const auto handle = record->ListenOnUpdate([&](float) { heard.push_back(record->GetTimePlayed()); });
    record->Update(0.5f);
    record->Update(0.5f);
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 1})) << "the step has already counted when the listener hears it";
    // After removal the third step still runs, but the list keeps its two entries.
    record->RemveListenOnUpdate(handle);
    record->Update(0.5f);
    EXPECT_EQ(heard.size(), 2u);
}

struct DamagePointCase {
    int32_t damage;
    int32_t points;
};

// Up to and including 500 damage the full 1000 points stay. Past that the points are twice the
// excess, negated: 501 gives -2, 750 gives -(250 x 2) = -500. There is a jump at the limit and no
// gradual fall from 1000.
TEST_F(RunRecordTest, DamagePointsDropBelowZeroOnceHalfTheHealthIsLost) {
    for (const DamagePointCase& c : {DamagePointCase{0, 1000}, DamagePointCase{500, 1000}, DamagePointCase{501, -2},
                                     DamagePointCase{750, -500}, DamagePointCase{1000, -1000}}) {
        Play(*record, {.damage = c.damage});
        EXPECT_EQ(record->CalculateDungeonDamageTakenToPoint(), c.points) << c.damage;
    }
}

struct GradeCase {
    int32_t damage;
    int32_t seconds;
    int32_t grade;
};

// A run without loss has 3000 points, and each second over the average of 100 s costs 10. Both
// limits must be exceeded: 2900 is already grade 2 and 2500 already grade 1. A loss of 501 turns
// 1000 damage points into -2, which is enough for grade 1 even at 0 s.
TEST_F(RunRecordTest, TheGradeWeighsDamageAndTimeOverTheAverage) {
    const GradeCase cases[] = {
        {0, 50, 3},     // under the average costs nothing
        {500, 109, 3},  // 9 s over: 2910 points
        {500, 110, 2},  // 10 s over: exactly 2900
        {0, 149, 2},    // 49 s over
        {0, 150, 1},    // 50 s over: exactly 2500
        {501, 0, 1},    // more than half the health lost
    };
    for (const GradeCase& c : cases) {
        Play(*record, {.damage = c.damage, .seconds = c.seconds});
        EXPECT_EQ(record->GetStar(), c.grade) << c.damage << " damage, " << c.seconds << " s";
    }
    // Exactly the average time costs nothing, so the grade is 3 before the potions and must stay
    // so after them.
    Play(*record, {.seconds = 100});
    record->UseHpPotion();
    record->UseHpPotion();
    EXPECT_EQ(record->GetStar(), 3) << "potions do not change the grade";
}

// This sum is what kills are measured against in the reward calculations; a dungeon whose goals
// name no kills has a maximum of 0.
TEST_F(RunRecordTest, TheMaximumMonstersAddTheGoalsOfEveryStage) {
    EXPECT_EQ(record->DungeonMaxMonster(), 10);
    EXPECT_EQ(tables.Record(RunRecordTables::kNoKillDungeon)->DungeonMaxMonster(), 0);
}

struct RewardCase {
    RunFacts facts;
    int32_t exp;
    int32_t souls;
};

// Of the 1000 experience, the grade brings 50 a star and the other 850 go to objectives and kills.
// A completed objective is worth 200, and kills earn their fraction of what the objectives leave.
// With 5 of 10 kills, 1 objective and grade 2 that is 200 + (850 - 200) x 5/10 + 100 = 625. Souls
// follow the same split of 400: 80 + 130 + 40 = 250.
TEST_F(RunRecordTest, ExperienceAndSoulsShareTheMaximumBetweenKillsObjectivesAndGrade) {
    const RewardCase cases[] = {
        // Every counted monster killed at grade 3 gives the whole maximum,
        // whatever the objectives completed.
        {{.dungeonKills = 10, .completed = 0}, 1000, 400},
        {{.dungeonKills = 10, .completed = 1}, 1000, 400},
        {{.dungeonKills = 10, .completed = 2}, 1000, 400},
        {{.dungeonKills = 10, .completed = 3}, 1000, 400},
        {{.dungeonKills = 10, .completed = 4}, 1000, 400},
        {{.damage = 1000, .dungeonKills = 10}, 900, 360},
        {{.seconds = 110, .dungeonKills = 5, .completed = 0}, 525, 210},
        {{.seconds = 110, .dungeonKills = 5, .completed = 1}, 625, 250},
        {{.seconds = 110, .dungeonKills = 5, .completed = 2}, 725, 290},
        {{.seconds = 110, .dungeonKills = 5, .completed = 3}, 825, 330},
        // More kills than the goals ask for count as the maximum.
        {{.dungeonKills = 15}, 1000, 400},
        {{}, 150, 60},
    };
    // One record serves the whole table because Play rewrites each counter these rewards depend
    // on. In the row with 1000 damage the grade falls to 1, so 850 + 50 = 900.
    for (const RewardCase& c : cases) {
        Play(*record, c.facts);
        const RunRewards rewards = Rewards(*record);
        EXPECT_EQ(rewards.baseExp, c.exp) << c.facts.dungeonKills << " kills, " << c.facts.completed << " objectives";
        EXPECT_EQ(rewards.baseSoul, c.souls) << c.facts.dungeonKills << " kills, " << c.facts.completed << " objectives";
        // No buff or gain has been set on this record, so the bonus is 0 whatever the base.
        EXPECT_EQ(rewards.bonusExp, 0);
        EXPECT_EQ(rewards.bonusSoul, 0);
    }
}

// Thirteen kills are recorded, but under Skill and MimicSystem. The kill share stays 0, and what
// remains is grade 3 at 50 a star: 150.
TEST_F(RunRecordTest, KillsOfOtherSourcesNeverCount) {
    Play(*record, {});
    record->dungeonMonsterKilledManager.dictionary[skills::SpawnSource::Skill] = 10;
    record->dungeonMonsterKilledManager.dictionary[skills::SpawnSource::MimicSystem] = 3;
    EXPECT_EQ(Rewards(*record).baseExp, 150) << "the grade alone";
}

// With a kill maximum of 0 the result is 0 as a whole. The completed objective and the grade,
// which bring experience in other dungeons, do not count here either.
TEST_F(RunRecordTest, ADungeonWhoseGoalsAskForNoKillGivesNothing) {
    auto noKills = tables.Record(RunRecordTables::kNoKillDungeon);
    Play(*noKills, {.dungeonKills = 3, .completed = 1});
    const RunRewards rewards = Rewards(*noKills);
    EXPECT_EQ(rewards.baseExp, 0);
    EXPECT_EQ(rewards.baseSoul, 0);
    EXPECT_EQ(rewards.bonusExp, 0);
    EXPECT_EQ(rewards.bonusSoul, 0);
}

// The buff and the gains add up to one factor on the base. With 525 base experience the buff alone
// gives 525; a gain of 0.25 makes the factor 1.25, so 656.25 is cut to 656. The buff leaves souls
// alone: their bonus is 210 x 0.1 = 21.
TEST_F(RunRecordTest, BonusesMultiplyTheBase) {
    Play(*record, {.seconds = 110, .dungeonKills = 5});
    record->SetDoubleExp();
    const RunRewards doubled = Rewards(*record);
    EXPECT_EQ(doubled.bonusExp, doubled.baseExp) << "the double-experience buff alone";
    record->AddBonusExpGained(0.25f);
    record->AddBonusSoulGained(0.1f);
    const RunRewards more = Rewards(*record);
    EXPECT_EQ(more.bonusExp, 656) << "525 x 1.25, cut";
    EXPECT_EQ(more.bonusSoul, 21);
}

TEST_F(RunRecordTest, EachCalculationLogsItsTerms) {
    // Must exist before Rewards runs, since the lines are written during the calculation. The
    // comparison covers the full text, so a changed term name or order fails here too.
    test_support::LogCapture log;
    Play(*record, {.seconds = 110, .dungeonKills = 5, .completed = 1});
    Rewards(*record);
    EXPECT_EQ(1, log.Count("<color=green>MaxExp: 1000|NumofObjectiveCompleted: 1|dungeonMaxMonster: 10|"
                             "monsterKilled: 5|star: 2|expFromObjective: 200|expFromMonster: 325|expFromStar: 100|"
                             "baseExp: 625|bonusExp: 0</color>"));
    EXPECT_EQ(1, log.Count("<color=green>MaxSoul: 400|NumofObjectiveCompleted: 1|dungeonMaxMonster: 10|"
                             "monsterKilled: 5|star: 2|soulFromObjective: 80|soulFromMonster: 130|soulFromStar: 40|"
                             "baseSoul: 250|bonusSoul: 0</color>"));
}

// GetRewards hands out a snapshot, so the copy stays at one piece. The win holds the record's own
// list by pointer and sees the piece added after it was made.
TEST_F(RunRecordTest, RewardsAreCopiedForReadersButSharedWithTheWin) {
    record->AddReward(Piece(1));
    const auto copy = record->GetRewards();
    auto win = record->GenerateWinParameter();
    record->AddReward(Piece(2));
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].EquipmentConfigId->collectId, 1);
    ASSERT_EQ(win.rewards->size(), 2u) << "a piece picked up after the win still belongs to it";
    EXPECT_EQ((*win.rewards)[1].EquipmentConfigId->collectId, 2);
}

// The adventure win uses the rules with priorities 0, 1 and 3. Here 99 s is under the average of
// 100 and 200 damage is under 30 % of the health, so all three hold and stand in order of
// priority.
TEST_F(RunRecordTest, TheAdventureWinCarriesTheRunAndItsThreeRules) {
    Play(*record, {.damage = 200, .seconds = 99, .dungeonKills = 10, .completed = 3});
    record->SetDoubleExp();
    const auto win = record->GenerateWinParameter();
    EXPECT_EQ(win.name, "Daz");
    EXPECT_EQ(win.expBefore, 420);
    EXPECT_EQ(win.dungeonId, RunRecordTables::kTenKillDungeon);
    EXPECT_EQ(win.expCollected, 1000);
    EXPECT_EQ(win.expBonus, 1000);
    EXPECT_EQ(win.soulCollected, 400);
    EXPECT_EQ(win.soulBonus, 0);
    EXPECT_EQ(win.damageTaken, 200);
    EXPECT_EQ(win.battleTime, 99);
    EXPECT_TRUE(win.isDoubleExpBuff);
    EXPECT_FALSE(win.memoryShardInfo);
    ASSERT_EQ(win.StarRules.size(), 3u);
    EXPECT_EQ(win.StarRules[0]->Priority(), 0);
    EXPECT_EQ(win.StarRules[1]->Priority(), 1);
    EXPECT_EQ(win.StarRules[2]->Priority(), 3);
    EXPECT_EQ(win.star, 3);

    // Now the time and damage rules fail by the smallest step: 100 s is not less than 100, and 301
    // is over 300. The rule of priority 0 still holds although this Play sets kills and objectives
    // to 0. It comes first as the completed one, and the time rule leads the failed ones.
    Play(*record, {.damage = 301, .seconds = 100});
    const auto slow = record->GenerateWinParameter();
    EXPECT_EQ(slow.star, 1) << "the time equals the average and the loss is over 30 %";
    EXPECT_EQ(slow.StarRules[0]->Priority(), 0);
    EXPECT_FALSE(slow.StarRules[1]->IsComplete());
}

// In the ten-kill dungeon 301 damage and 100 s already cost two stars. The tutorial reports both
// figures as 0 and keeps three stars with far higher ones.
TEST_F(RunRecordTest, TheTutorialWinShowsNoDamageAndNoTime) {
    auto tutorial = tables.Record(RunRecordTables::kTutorialDungeon);
    Play(*tutorial, {.damage = 900, .seconds = 400});
    const auto win = tutorial->GenerateWinParameter();
    EXPECT_EQ(win.damageTaken, 0);
    EXPECT_EQ(win.battleTime, 0);
    EXPECT_EQ(win.star, 3);
}

TEST_F(RunRecordTest, TheShardDropsWhenTheRollIsAtMostItsRate) {
    tables.battleRandom.InitState(3);
    // A copy of the generator draws the same number that GetShardDrop will draw after the same
    // seed, without moving the real one on.
    platform::engine::Random probe = tables.battleRandom;
    const int32_t roll = probe.Range(0, 100);
    ASSERT_GT(roll, 0) << "the seed must roll above 0 for the miss case";

    struct Case {
        int32_t rate;
        bool drops;
    };
    // The rates sit right at the limit: a rate equal to the roll drops, one below it does not.
    // Rate 100 covers every possible roll, and rate 0 misses because the roll is known to be above
    // 0.
    for (const Case& c : {Case{roll, true}, Case{roll - 1, false}, Case{0, false}, Case{100, true}}) {
        tables.SetShardRate(c.rate);
        // Seeded again for each case, since the previous draw moved the generator on and the roll
        // would no longer match.
        tables.battleRandom.InitState(3);
        const auto shard = record->GetShardDrop();
        EXPECT_EQ(shard.has_value(), c.drops) << "rate " << c.rate << " against " << roll;
        if (shard) {
            // Mirror 5 and shard 2 packed into one number, so a single comparison checks both.
            EXPECT_EQ(shard->mirror * 100 + shard->shard, 502);
        }
    }
}

#ifdef GAME_DEVELOPER_TOOLS
// The setting is a chance from 0 to 1 and outranks the table's rate: 1 drops at rate 0, and 0
// drops nothing at rate 100. A value out of range or not a number is refused with an error, and
// the table's rate decides again, as the rows with 2 and often show.
TEST_F(RunRecordTest, ADevelopersDropRateReplacesTheRatesAndTheRollIsDrawnAllTheSame) {
    // The settings are a global service, so those in place are kept here and put back at the end
    // for the tests that follow.
    const auto kept = core::Service::Get<platform::Settings>();
    struct Case {
        const char* chance;
        int32_t rate;
        bool drops;
        bool refused;
    };
    const Case cases[] = {{"1", 0, true, false}, {"0", 100, false, false}, {"2", 100, true, true}, {"often", 0, false, true}};
    for (const Case& c : cases) {
        // A capture for each case, so the error of a refused value is not counted for the next
        // one.
        test_support::LogCapture log;
        core::Service::Unset<platform::Settings>();
        core::Service::Set(std::make_shared<platform::Settings>(
            platform::Settings::Load("/nonexistent-folder", {std::string("memoryShard.dropRate=") + c.chance})));
        tables.SetShardRate(c.rate);
        tables.battleRandom.InitState(3);
        // The probe starts level with the real generator and draws once. If both then give the
        // same next number, GetShardDrop took exactly one draw, even where the setting had already
        // settled the result.
        platform::engine::Random probe = tables.battleRandom;
        probe.Range(0, 100);
        EXPECT_EQ(record->GetShardDrop().has_value(), c.drops) << c.chance;
        EXPECT_EQ(tables.battleRandom.NextUInt(), probe.NextUInt()) << c.chance << ": one roll was drawn";
        EXPECT_EQ(log.HasError("The setting 'memoryShard.dropRate' is no chance from 0 to 1"), c.refused) << c.chance;
    }
    core::Service::Unset<platform::Settings>();
    if (kept) core::Service::Set(kept);
}
#endif

// At rate 100 a roll would surely drop the shard, so an empty result shows that the check came
// before the roll. The held shard has mirror 5 and shard 2, the pair that the drop tests receive
// from this dungeon.
TEST_F(RunRecordTest, AShardTheHeroHoldsOrANodeWithoutOneRollsNothing) {
    tables.SetShardRate(100);
    userdata::MemoryShardCollectData held;
    held.mirrorId = 5;
    held.shardId = 2;
    tables.hero.GetInventoryData()->memoryShardCollectDatas.Set("5002", held);
    tables.battleRandom.InitState(3);
    const platform::engine::Random before = tables.battleRandom;
    EXPECT_FALSE(record->GetShardDrop());
    EXPECT_FALSE(tables.Record(RunRecordTables::kNoKillDungeon)->GetShardDrop());
    // NextUInt moves a generator on, so both sides are compared through copies.
    platform::engine::Random after = tables.battleRandom;
    platform::engine::Random untouched = before;
    EXPECT_EQ(after.NextUInt(), untouched.NextUInt()) << "no draw was taken";
}

TEST_F(RunRecordTest, AMemoryShardTableThatFailedToReadDropsNoShardAndSaysSo) {
    // This text cannot be read as a table, which leaves none loaded. It is mapped before the
    // capture begins, so messages from the mapping itself are not recorded.
    tables.configs->MapConfig<config::MemoryShardConfig>("not a table");
    test_support::LogCapture log;
    const platform::engine::Random before = tables.battleRandom;
    EXPECT_FALSE(record->GetShardDrop());
    EXPECT_TRUE(log.HasError("No memory-shard table is loaded: the win drops no shard"));
    platform::engine::Random after = tables.battleRandom;
    platform::engine::Random untouched = before;
    EXPECT_EQ(after.NextUInt(), untouched.NextUInt()) << "no draw was taken";
    // The win is still built without the table; only the shard is lost.
    EXPECT_NO_THROW(record->GenerateWinParameter());
}

// The two conditions work apart. A shard switches off slow motion whether or not the run is a
// test, and test mode switches off the popup and the animation whether or not a shard dropped. The
// idle animation plays in each of the four combinations.
TEST_F(RunRecordTest, AWinWithAShardPlaysNoSlowMotionAndATestRunShowsNothing) {
    struct Case {
        int32_t shardRate;
        bool testMode;
        bool slowMotion;
        bool popupAndAnimation;
    };
    for (const Case& c : {Case{0, false, true, true}, Case{100, false, false, true}, Case{0, true, true, false},
                          Case{100, true, false, false}}) {
        tables.SetShardRate(c.shardRate);
        // Made anew for each case, so that test mode set on one run does not reach the next.
        auto run = tables.Record(RunRecordTables::kTenKillDungeon);
        if (c.testMode) run->SetTestMode();
        const auto win = run->GenerateWinParameter();
        const dungeon::DungeonWinCinematicData cinematic(*run, win);
        EXPECT_EQ(cinematic.enableSlowMotion, c.slowMotion) << c.shardRate << " " << c.testMode;
        EXPECT_EQ(cinematic.enableShowWinPopup, c.popupAndAnimation) << c.shardRate << " " << c.testMode;
        EXPECT_EQ(cinematic.enableShowWinAnimation, c.popupAndAnimation) << c.shardRate << " " << c.testMode;
        EXPECT_TRUE(cinematic.playAnimationIdle);
    }
}

// One star each for less than 150 s, for no potion used and for at most 300 damage. The first row
// passes all three at their limits; the next three rows each break one rule, and the last breaks
// them all and gives 0.
TEST_F(RunRecordTest, TowerStarsWeighTimePotionsAndDamage) {
    struct Case {
        RunFacts facts;
        int32_t potions;
        int32_t stars;
    };
    const Case cases[] = {
        {{.damage = 300, .seconds = 149}, 0, 3},
        {{.damage = 300, .seconds = 150}, 0, 2},
        {{.damage = 0, .seconds = 0}, 1, 2},
        {{.damage = 301, .seconds = 0}, 0, 2},
        {{.damage = 1000, .seconds = 200}, 2, 0},
    };
    for (const Case& c : cases) {
        // Potions add up on a record and Play does not reset them, so each case needs a new one.
        auto run = tables.Record(RunRecordTables::kTenKillDungeon);
        Play(*run, c.facts);
        for (int i = 0; i < c.potions; ++i) run->UseHpPotion();
        EXPECT_EQ(run->GetBloodyTowerWinStar(), c.stars) << c.facts.damage << " " << c.facts.seconds << " " << c.potions;
    }
}

// The floor replaces the dungeon in the result: its id becomes dungeonId and its gift of 250
// becomes the souls. The ten kills, worth the full maximum in an adventure win, bring nothing
// here.
TEST_F(RunRecordTest, TheTowerWinGivesTheFloorsGiftAndNoExperience) {
    config::BloodyTowerFloorInfo floor;
    floor.id = 3001;
    floor.giftPassFloor = 250;
    Play(*record, {.damage = 100, .seconds = 160, .dungeonKills = 10});
    std::vector<userdata::ItemInfo> rewards;
    rewards.push_back(Piece(9));
    const auto win = record->GenerateBloodyWinParameter(floor, std::move(rewards));
    EXPECT_EQ(win.dungeonId, 3001);
    EXPECT_EQ(win.expCollected, 0);
    EXPECT_EQ(win.expBonus, 0);
    EXPECT_EQ(win.soulCollected, 250);
    EXPECT_EQ(win.soulBonus, 0);
    EXPECT_EQ(win.battleTime, 160);
    EXPECT_EQ(win.damageTaken, 100);
    ASSERT_EQ(win.rewards->size(), 1u);
    EXPECT_FALSE(win.memoryShardInfo);
    EXPECT_EQ(win.star, 2) << "too slow for the time star";
    // At 160 s the time rule, priority 1, has failed. Completed rules are placed first, so it ends
    // up last despite the lowest priority of the three.
    EXPECT_EQ(win.StarRules.back()->Priority(), 1);
}

// Name, earlier experience, damage and time come from the record, while room, ranking and rewards
// are passed in by the caller. Ten kills are set to show that they earn no experience or souls in
// a raid.
TEST_F(RunRecordTest, TheRaidWinCarriesTheRankingAndNoExperience) {
    config::RaidBossConfig::Room room;
    room.id = 61;
    Play(*record, {.damage = 80, .seconds = 45, .dungeonKills = 10});
    std::vector<userdata::ItemInfo> rewards;
    rewards.push_back(Piece(3));
    const auto win = record->GenerateRaidWinParameter(room, {{1, 30, "Daz", 9000}, {2, 28, "Ruzoz", 7000}},
                                                      std::move(rewards));
    EXPECT_EQ(win.name, "Daz");
    EXPECT_EQ(win.expBefore, 420);
    EXPECT_EQ(win.room.id, 61);
    EXPECT_EQ(win.expCollected + win.expBonus + win.soulCollected + win.soulBonus, 0);
    EXPECT_EQ(win.damageTaken, 80);
    EXPECT_EQ(win.battleTime, 45);
    ASSERT_EQ(win.rankInfos.size(), 2u);
    EXPECT_EQ(win.rankInfos[1].name, "Ruzoz");
    EXPECT_EQ(win.rewards->size(), 1u);
}

// The preview is static and needs the configs but no run. Its rules hold from the start and stand
// in order of priority; asking a second time shows that the first call used nothing up.
TEST_F(RunRecordTest, TheTowerPreviewAlwaysOffersTheSameThreeRules) {
    for (int i = 0; i < 2; ++i) {
        const auto preview = DungeonDataManager::GetStarPreviewInScene(*tables.configs);
        EXPECT_EQ(preview[0]->Priority(), 1);
        EXPECT_EQ(preview[1]->Priority(), 2);
        EXPECT_EQ(preview[2]->Priority(), 3);
        for (const auto& rule : preview) EXPECT_TRUE(rule->IsComplete());
    }
}

}  // namespace GAME_FILE_LOCAL
