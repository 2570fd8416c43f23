#include "features/raidboss/battle/RaidMonsterStatsLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/fighters/FighterFixture.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/monsters/MonsterConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/modes/raid/RaidBossModeLogic.h"
#include "features/raidboss/RaidUtils.h"
#include "platform/inject/Context.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ModeDoubles.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using Row = config::RaidBossConfig::RaidMonsterLevelStats;

// A hero of these final stats; attack 100 and health 10000 make power 1000.
std::unique_ptr<config::EntityAbilities> HeroStats(double atk, double def, double hp) {
    auto stats = std::make_unique<config::EntityAbilities>();
    stats->Atk = atk;
    stats->Def = def;
    stats->HP = hp;
    return stats;
}

Row HitRow(int32_t toKill, int32_t stepKill, int32_t untilDie, int32_t stepDie) {
    Row row;
    row.hitCountToKillHero = toKill;
    row.step_kill_hero = stepKill;
    row.hitCountUntilDie = untilDie;
    row.step_until_die = stepDie;
    row.scale = 1;
    return row;
}

// The hero's power takes its share off the row's hits: ceiling(hits x P /
// (P + step)) of the hits to kill the hero, the rest of the hits the
// monster survives; neither falls below 1, and a step that leaves no
// positive divisor leaves its count as the row has it.
TEST(RaidMonsterStatsLogic, TheHitCountsShrinkWithTheHerosPower) {
    struct Case {
        const char* name;
        double heroAtk, heroHp;
        Row row;
        int32_t toKillHero, untilDie;
    };
    const std::vector<Case> cases = {
        {"power 1000 against steps of 1000", 100, 10000, HitRow(10, 1000, 10, 1000), 5, 5},
        {"the shipped normal boss", 100, 10000, HitRow(25, 1000, 150, 1000), 13, 75},
        {"an odd share is rounded up", 100, 10000, HitRow(7, 2000, 7, 2000), 3, 4},
        {"a hero far stronger than the steps", 100, 10000, HitRow(10, 0, 10, 0), 10, 1},
        {"no hits to kill at all", 100, 10000, HitRow(0, 1000, 10, 1000), 1, 5},
        {"a step that cancels the power", 100, 10000, HitRow(10, -1000, 10, -1000), 10, 10},
        {"a step beyond the power", 100, 10000, HitRow(10, -5000, 10, -5000), 10, 10},
        {"a hero of no power", 0, 10000, HitRow(10, 1000, 10, 1000), 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        features::RaidMonsterStatsLogic logic(HeroStats(c.heroAtk, 0, c.heroHp));
        logic.GenerateLevelStats(c.row);
        EXPECT_EQ(logic.GetHitcount().toKillHero, c.toKillHero);
        EXPECT_EQ(logic.GetHitcount().untilDie, c.untilDie);
    }
}

// The fighting stats follow the hero's: its health over the hits to kill it
// plus the scaled defence share, the hits survived times its attack, a
// defence from the physical reduction, and a magic resistance from the
// magic reduction; the rest of the row is copied.
TEST(RaidMonsterStatsLogic, TheStatsAreSizedToTheHero) {
    // Power 1000: sqrt(100 x (9900 + 1000 x 0.1)).
    features::RaidMonsterStatsLogic logic(HeroStats(100, 1000, 9900));
    EXPECT_EQ(logic.HeroPower(), 1000);
    Row row = HitRow(10, 1000, 10, 1000);
    row.level = 30;
    row.id = 1;
    row.groupId = 2000001;
    row.type = "boss";
    row.aiTag = "BOSS_2000001_1";
    row.scale = 2;
    row.physicalDmgReduction = 0.2;
    row.magicDmgReduction = 0.5;
    row.DamageReduction = 0.1;
    row.MagicDamageBarrier = 3;
    row.DamageBlockPerAttack = 4;
    row.KnockbackWeight = 100;
    row.KnockdownWeight = 90;
    row.MoveSpeed = 2.5;
    const auto stats = logic.GenerateLevelStats(row);
    ASSERT_NE(stats, nullptr);
    // The defence share is the power's: 0.1 in single precision.
    const double share = static_cast<double>(0.1f);
    EXPECT_DOUBLE_EQ(stats->Atk, 9900.0 / 5 + 1000 * share * 2) << "the scale sizes the defence's part only";
    EXPECT_DOUBLE_EQ(stats->HP, 5 * 100.0 * 2);
    EXPECT_DOUBLE_EQ(stats->Def, 0.2 * 100 / share * 2);
    EXPECT_DOUBLE_EQ(stats->MagicResist, 200);
    EXPECT_EQ(stats->level, 30);
    EXPECT_EQ(stats->id, 1);
    EXPECT_EQ(stats->groupId, 2000001);
    EXPECT_EQ(stats->type, "boss");
    EXPECT_EQ(stats->aiTag, "BOSS_2000001_1");
    EXPECT_DOUBLE_EQ(stats->DamageReduction, 0.1);
    EXPECT_DOUBLE_EQ(stats->MagicDamageBarrier, 3);
    EXPECT_DOUBLE_EQ(stats->DamageBlockPerAttack, 4);
    EXPECT_DOUBLE_EQ(stats->KnockbackWeight, 100);
    EXPECT_DOUBLE_EQ(stats->KnockdownWeight, 90);
    EXPECT_DOUBLE_EQ(stats->MoveSpeed, 2.5);
    EXPECT_EQ(stats->expToNextLevel, 0);
}

// A magic reduction of 1 would give an endless resistance: it is 0,
// logged with the monster; a hero too strong for its monster to survive a
// hit still faces one hit's health.
TEST(RaidMonsterStatsLogic, NoStatIsEndless) {
    test_support::LogCapture log;
    features::RaidMonsterStatsLogic logic(HeroStats(100, 0, 10000));
    Row row = HitRow(10, 1000, 10, 0);
    row.groupId = 2000001;
    row.id = 1;
    row.level = 30;
    row.magicDmgReduction = 1;
    const auto stats = logic.GenerateLevelStats(row);
    EXPECT_DOUBLE_EQ(stats->MagicResist, 0);
    EXPECT_EQ(log.CountErrors("The raid monster 2000001_1 at level 30 has no finite magic resistance: it is 0"), 1);
    EXPECT_DOUBLE_EQ(stats->HP, 100) << "one hit of the hero's attack";
}

// The shipped raid's boss made by the raid mode through the sized stats:
// its power is read from the mode once the boss is made.
TEST(RaidMonsterStatsLogic, TheModesBossHasThePowerOfItsSizedStats) {
    const auto configs = fighter_test::RegistryOf(
        {{&config::MonsterConfig::Type(), test_support::ShippedTableText("MonsterConfig")},
         {&config::RaidBossConfig::Type(), test_support::ShippedTableText("RaidBossConfig")}});
    dungeon_test::ModeRig rig;
    rig.playState.configManager = configs;
    const config::RaidBossConfig::Room* room = nullptr;
    ASSERT_TRUE(configs->GetConfig<config::RaidBossConfig>()->FindRoomById(601, room));
    dungeon::RaidTeamData team;
    team.MainCharacterData = std::make_shared<userdata::MainCharacterData>();
    const auto stats = std::make_shared<features::RaidMonsterStatsLogic>(HeroStats(100, 0, 10000));
    platform::inject::Context scene{&core::DLog::LogException};
    dungeon::RaidBossModeLogic mode(*room, team, stats, rig.Services());
    mode.MapBindingContext(scene.Injection(), scene.Commands());
    EXPECT_EQ(features::RaidUtils::GetBossPower(mode), 0) << "no boss made yet";
    const auto boss = mode.GenerateMonsterData(2000001, 1, 30, *configs);
    ASSERT_EQ(mode.BossData(), boss);
    // The normal boss row for a hero of power 1000: 100 hits to kill the
    // hero, 40 survived, so attack 10000 / 100, health 40 x 100 and defence
    // 0.05 x 100 / 0.1; its power sqrt(100 x (4000 + 0.1 x 50)) is 632.
    EXPECT_EQ(stats->GetHitcount().toKillHero, 100);
    EXPECT_EQ(stats->GetHitcount().untilDie, 40);
    EXPECT_EQ(features::RaidUtils::GetBossPower(mode), 632);
}

}  // namespace GAME_FILE_LOCAL
