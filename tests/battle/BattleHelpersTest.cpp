/*
 * Checks the battle helpers that need no fighters: ground clamping, range by points, the PvP
 * preset, potion counts and, under GAME_DEVELOPER_TOOLS, the stat overrides. The clamp tests go
 * through a chain of raw pointers, from the board's entry to a cache and from the cache to a
 * ground, so each of these has to outlive the call. The remaining tests pass their input straight
 * to the helper and compare the result.
 */
#include <gtest/gtest.h>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/TerrainGround.h"
#include "config/dungeon/IDungeonInfo.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/LogCapture.h"
#include "userdata/records/InventoryData.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

// Ground at y 0 from x -10 to 50.
class FlatGround final : public TerrainGround {
public:
    // Limits x, sets y to 0 and passes z through, so (60, 3, 0) becomes (50, 0, 0).
    Vector3 ClampPositionToGround(Vector3 position) const override {
        return {position.x < -10.0f ? -10.0f : position.x > 50.0f ? 50.0f : position.x, 0.0f, position.z};
    }
    float CeilHeight() const override { return 10.0f; }
};

class OneMapCache final : public DungeonConfigCache {
public:
    const TerrainGround* GetDungeonTerrainCollider() const override { return ground; }
    // Not owned. Null until a test sets it, which stands for a cache without a map.
    const TerrainGround* ground = nullptr;
};

TEST(BattleHelpers, ClampsToTheGroundOfTheCurrentMap) {
    core::BlackBoard board;
    FlatGround ground;
    OneMapCache cache;
    cache.ground = &ground;
    // The entry is typed as the base pointer, not as OneMapCache*.
    board.SetEntry<DungeonConfigCache*>(DungeonBlackBoardName::DUNGEON_CACHE_CONFIG, &cache);
    EXPECT_EQ(BattleUtils::ClampPositionToGround(board, {60.0f, 3.0f, 0.0f}), (Vector3{50.0f, 0.0f, 0.0f}));
}

TEST(BattleHelpers, WithoutAGroundAPositionStaysAndTheGapIsLogged) {
    test_support::LogCapture log;
    core::BlackBoard board;
    EXPECT_EQ(BattleUtils::ClampPositionToGround(board, {1.0f, 3.0f, 0.0f}), (Vector3{1.0f, 3.0f, 0.0f}));
    // The second way to lack a ground: the cache is on the board but returns null. As with the
    // empty board above, the point comes back whole, its y of 3 included.
    OneMapCache noMapYet;
    board.SetEntry<DungeonConfigCache*>(DungeonBlackBoardName::DUNGEON_CACHE_CONFIG, &noMapYet);
    EXPECT_EQ(BattleUtils::ClampPositionToGround(board, {1.0f, 3.0f, 0.0f}), (Vector3{1.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(log.HasWarning("The battle has no ground to clamp a position to"));
}

TEST(BattleHelpers, RangeIncludesItsBound) {
    // The limit is a squared distance: 3 x 3 + 4 x 4 = 25, so 25 holds the point and 24.9 does
    // not.
    EXPECT_TRUE(BattleUtils::IsInRange({0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, 25.0f));
    EXPECT_FALSE(BattleUtils::IsInRange({0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, 24.9f));
}

TEST(BattleHelpers, OnlyTheArenaUsesThePvPPreset) {
    // The modes are listed by hand, so a new mode is tested only once it is added here.
    for (auto mode : {config::BattleMode::Adventure, config::BattleMode::BloodyTower, config::BattleMode::CostumeTest,
                      config::BattleMode::RaidBoss, config::BattleMode::DailyChallenge, config::BattleMode::AI_Mode})
        EXPECT_FALSE(BattleUtils::IsUsePvPPreset(mode));
    EXPECT_TRUE(BattleUtils::IsUsePvPPreset(config::BattleMode::Arena));
}

struct PotionCase {
    int owned;
    int maxPotion;
    int usable;
};

class HpPotions : public ::testing::TestWithParam<PotionCase> {};

TEST_P(HpPotions, AreTheStockCappedByTheDungeon) {
    userdata::InventoryData inventory;
    // The result of Find is used unchecked, so a newly made inventory must already hold an
    // "HpPotion" stack.
    inventory.boostItemCollectDatas.Find("HpPotion")->quantity = GetParam().owned;
    EXPECT_EQ(BattleUtils::GetHpPotionQuantity(inventory, GetParam().maxPotion), GetParam().usable);
}

// A dungeon maximum below 1 sets no limit.
INSTANTIATE_TEST_SUITE_P(Stocks, HpPotions,
                         ::testing::Values(PotionCase{5, 3, 3}, PotionCase{2, 3, 2}, PotionCase{5, 0, 5},
                                           PotionCase{5, -1, 5}, PotionCase{0, 2, 0}));

TEST(BattleHelpers, AnInventoryWithoutAPotionStackOwnsNone) {
    userdata::InventoryData inventory;
    // Removes the stacks a new inventory starts with, so the lookup finds nothing and has to
    // answer 0.
    inventory.boostItemCollectDatas = {};
    EXPECT_EQ(inventory.GetQuantityOfBoostItem(userdata::BoostItemType::HpPotion), 0);
}

struct OneDungeon final : config::IDungeonInfo {
    config::ScenarioDifficulty GetDifficulty() const override { return {}; }
    bool MayMimicAppear() const override { return false; }
    float MimicAppearRate() const override { return 0.0f; }
    std::string MimicId() const override { return {}; }
};

TEST(BattleHelpers, TheMaximumOfPotionsIsTheDungeons) {
    OneDungeon dungeon;
    dungeon.maxPotion = 2;
    EXPECT_EQ(BattleUtils::GetMaxHpPotionQuantity(&dungeon), 2);
    // No dungeon gives 0, which GetHpPotionQuantity takes as no limit rather than as no potions.
    EXPECT_EQ(BattleUtils::GetMaxHpPotionQuantity(nullptr), 0);
}

#ifdef GAME_DEVELOPER_TOOLS
TEST(BattleHelpers, TheDeveloperOverridesReplaceOnlyTheStatsSwitchedOn) {
    skills::HackToolsForEffector tools({});
    tools.overrideHp = true;
    tools.maxHp = 5000.0f;
    tools.overrideCritRate = true;
    tools.critRate = 0.75f;
    tools.overrideSkillCritDmg = true;
    tools.skillCritDMg = 2.5f;
    tools.dodgeChance = 0.9f;  // its switch is off
    config::EntityAbilities abilities;
    abilities.HP = 100.0;
    abilities.DodgeChance = 0.1;
    abilities.Def = 30.0;

    BattleUtils::TestModifyStat(abilities, tools);

    // 5000, 0.75 and 2.5 are exact in binary, so they compare equal even after passing through a
    // float.
    EXPECT_EQ(abilities.HP, 5000.0);
    EXPECT_EQ(abilities.CritChance, 0.75);
    EXPECT_EQ(abilities.SkillCritDamage, 2.5);
    EXPECT_EQ(abilities.DodgeChance, 0.1);
    EXPECT_EQ(abilities.Def, 30.0);
}
#endif

}  // namespace
}  // namespace battle
