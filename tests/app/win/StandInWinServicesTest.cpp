#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/standins/StandInHeroAccount.h"
#include "app/standins/StandInHeroGrowth.h"
#include "app/standins/StandInQuestMetrics.h"
#include "app/standins/StandInRandomRewards.h"
#include "app/standins/StandInServices.h"
#include "app/standins/StandInWinServices.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

// Maps the named tables from the source tree's data folder. The manager's own loader returns
// nothing, so a table left out of `names` isn't fetched behind the test's back. A name without a
// branch below is passed over silently, and a file that can't be opened hands empty text to
// MapConfig; a new table needs its own line here.
std::shared_ptr<config::ConfigManager> ShippedTables(const std::vector<std::string>& names) {
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    for (const std::string& name : names) {
        std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        if (name == "HeroConfig") configs->MapConfig<config::HeroConfig>(text.str());
        if (name == "DungeonConfig") configs->MapConfig<config::DungeonConfig>(text.str());
        if (name == "JsonRandomEquipmentConfig") configs->MapConfig<config::JsonRandomEquipmentConfig>(text.str());
        if (name == "RandomRuneConfig") configs->MapConfig<config::RandomRuneConfig>(text.str());
    }
    return configs;
}

// Hero 1_1 of the shipped table: level 2 at 205 experience, level 3 at 625,
// the last row (level 60) at 705050.
class StandInHeroGrowthTest : public ::testing::Test {
protected:
    StandInHeroGrowthTest() {
        hero.groupId = 1;
        hero.subId = 1;
    }

    // `growth` is declared last because its initializer copies `playState`, which must exist by
    // then. The lambdas read `hero` and `configs` through `this` on each call, so a test may
    // change the hero between calls.
    std::shared_ptr<config::ConfigManager> configs = ShippedTables({"HeroConfig"});
    userdata::MainCharacterData hero;
    std::shared_ptr<app::StandInWinPlayState> playState = std::make_shared<app::StandInWinPlayState>();
    app::StandInHeroGrowth growth{[this] { return &hero; }, [this] { return configs; },
                                  std::make_shared<app::StandInHeroProgress>([this] { return configs; }), playState};
};

TEST_F(StandInHeroGrowthTest, ExperienceIsCappedAtTheLastLevelAndALevelGainedRaisesTheFlag) {
    struct Case {
        const char* label;
        int32_t before;
        int32_t gained;
        int32_t after;
        bool levelUp;
    };
    // Reaching a threshold exactly counts: 150 + 55 = 205 is level 2. A gain of 700 passes both
    // 205 and 625 and still raises one flag. 705000 + 500 would be 705500 but is cut to 705050,
    // which gains the last level; from there a further gain changes neither experience nor flag.
    const Case cases[] = {
        {"within level 1", 0, 150, 150, false},
        {"to level 2", 150, 55, 205, true},
        {"two levels at once", 0, 700, 700, true},
        {"up to the last row", 705000, 500, 705050, true},
        {"at the last row", 705050, 500, 705050, false},
        {"nothing", 300, 0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        hero.SetExp(c.before);
        // The growth object is shared by the cases, so a flag raised by the one before has to be
        // cleared.
        growth.ResetLevelUp();
        growth.AddCharacterExp(c.gained);
        EXPECT_EQ(hero.GetExp(), c.after);
        EXPECT_EQ(growth.IsLevelUp(), c.levelUp);
    }
}

TEST_F(StandInHeroGrowthTest, SoulsAreAddedWithTheirSourceAndClearTheTombstoneMarkAfterTheGain) {
    // The mark is raised first; otherwise finding it down at the end would prove nothing.
    playState->SetCollectedSoulFromTombstone(true);
    growth.AddCharacterSoul(90, dungeon::SoulChangeSources::DungeonEnd, userdata::RewardReason::DungeonEnd);
    EXPECT_EQ(hero.GetSoul(), 90);
    EXPECT_FALSE(playState->IsCollectedSoulFromTombstone());
}

userdata::EquipmentConfigId Piece(config::Rarity rarity) {
    userdata::EquipmentConfigId piece;
    piece.Rarity = rarity;
    return piece;
}

// The equipment id and the rune are filled in only for their own item type and stay null for the
// others. Every rune made here is of the DEFENSE type, so two of them are of one kind and must
// stack.
std::shared_ptr<const userdata::ItemInfo> Item(userdata::ItemType type, int32_t quantity = 1) {
    auto item = std::make_shared<userdata::ItemInfo>();
    item->type = type;
    item->quantity = quantity;
    if (type == userdata::ItemType::Equipment) item->EquipmentConfigId = std::make_unique<userdata::EquipmentConfigId>(
                                                   Piece(config::Rarity::RARE));
    if (type == userdata::ItemType::Rune) {
        item->Rune = std::make_unique<userdata::Rune>();
        item->Rune->type = userdata::RuneType::DEFENSE;
    }
    return item;
}

TEST(StandInRewardGrantsTest, PiecesJoinTheInventoryUnderNewCollectIdsAndRunesStackByKind) {
    userdata::MainCharacterData hero;
    app::StandInRewardGrants grants([&hero] { return &hero; });
    bool finished = false;
    grants.AddRewardFromItemInfo(dungeon::AddRewardParameter{
        {Item(userdata::ItemType::Equipment), Item(userdata::ItemType::Equipment), Item(userdata::ItemType::Rune, 2),
         Item(userdata::ItemType::Rune, 3)},
        [&finished] { finished = true; }, false, "DungeonEnd", userdata::RewardReason::DungeonEnd});

    ASSERT_NE(hero.GetInventoryData(), nullptr) << "a new hero's inventory is made";
    const userdata::InventoryData& inventory = *hero.GetInventoryData();
    ASSERT_EQ(inventory.equipmentCollectDatas.Count(), 2u);
    // Pieces are keyed by their collect id as text, counted from 1, and the same id is written
    // into both the entry and its configId. The runes of 2 and 3 share one entry of 5.
    const auto* second = inventory.equipmentCollectDatas.Find("2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->collectID, 2);
    EXPECT_EQ(second->configId.collectId, 2);
    EXPECT_EQ(second->configId.Rarity, config::Rarity::RARE);
    ASSERT_EQ(inventory.runes.size(), 1u);
    EXPECT_EQ(inventory.runes[0].count(), 5);
    EXPECT_TRUE(finished);
}

TEST(StandInFeatureUnlocksTest, WithoutAFeatureTableTheRaidAndTowerStayLocked) {
    userdata::MainCharacterData hero;
    app::StandInFeatureUnlocks features([&hero] { return &hero; });
    EXPECT_FALSE(features.IsUnlockFeature(helpers::FeatureName::PiggyBank));
    features.CheckUnlockRaid();
    features.CheckUnlockTower();
    EXPECT_FALSE(hero.GetRaidData().hasUnlock);
    EXPECT_FALSE(hero.GetBloodyTowerProgressData().hasUnlock);
}

// The shipped map 1 at NORMAL, nodes 1 to 10.
TEST(StandInDungeonCompleteListenerTest, CountsTheFirstNodeOfAMapAMapAtThreeStarsAndEveryPass) {
    const auto configs = ShippedTables({"DungeonConfig"});
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    const auto nodes = dungeons->GetListDungeons(1, config::ScenarioDifficulty::NORMAL);
    ASSERT_GE(nodes.size(), 2u);
    // The listener gets the map's address, so progress written into it later is seen without
    // building a new listener.
    userdata::WorldMapData map;
    auto achievements = std::make_shared<app::StandInAchievementLogic>("Achievements");
    auto campaign = std::make_shared<app::StandInCampaignLogic>("Campaign");
    app::StandInDungeonCompleteListener listener(achievements, campaign, [&map] { return &map; },
                                                 [configs] { return configs; });
    const std::vector<std::string> mapCookies{"1", "NORMAL"};

    // The second node is completed first, while the map's count is still zero, to show that it
    // doesn't count as a discovery.
    listener.OnDungeonCompleted(nodes[1]->id);
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::DISCOVER_A_MAP, mapCookies), 0) << "not the first node";
    listener.OnDungeonCompleted(nodes[0]->id);
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::DISCOVER_A_MAP, mapCookies), 1);
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::COMPLETE_A_MAP_WITH_ALL_3_STAR, mapCookies), 0);
    // Two nodes have been passed by now, yet this key holds one: the other pass isn't counted
    // under it.
    EXPECT_EQ(campaign->Count(dungeon::CampaignMetrics::PASS_A_DUNGEON, {"1", "1", "NORMAL"}), 1);

    for (const config::Dungeon* node : nodes) {
        userdata::NodeProgress progress;
        progress.nodeId = node->id;
        progress.status = userdata::NodeStatus::THREE_STAR;
        map.nodeDict.Set(std::to_string(node->id), progress);
    }
    // Setting the stars counts nothing by itself; the full map is noticed when a node is next
    // completed.
    listener.OnDungeonCompleted(nodes[0]->id);
    EXPECT_EQ(achievements->Count(dungeon::AchievementMetrics::COMPLETE_A_MAP_WITH_ALL_3_STAR, mapCookies), 1);
}

TEST(StandInRandomRewardsTest, RollsFromTheRecipeOrRowAndNamesAMissingOne) {
    const auto configs = ShippedTables({"JsonRandomEquipmentConfig", "RandomRuneConfig"});
    app::StandInRandomRewards rewards([configs] { return configs; });
    const auto piece = rewards.GenerateEquipment(1);
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(piece->Rarity, config::Rarity::COMMON) << "recipe 1 rolls COMMON weapons of grade 1";
    EXPECT_EQ(piece->EquipmentType, config::EquipmentType::WEAPON);
    const auto rune = rewards.GenerateRandomRune(1);
    ASSERT_TRUE(rune.has_value());
    EXPECT_EQ(rune->count(), 1);

    // The capture starts after the good rolls, so the errors found below come from the two missing
    // ids.
    test_support::LogCapture log;
    EXPECT_FALSE(rewards.GenerateEquipment(999).has_value());
    EXPECT_FALSE(rewards.GenerateRandomRune(999).has_value());
    EXPECT_TRUE(log.HasError("No random equipment 999 to roll"));
    EXPECT_TRUE(log.HasError("No random rune 999 to roll"));
}

}  // namespace GAME_FILE_LOCAL
