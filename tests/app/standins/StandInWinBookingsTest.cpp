#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/standins/StandInFeatureUnlocks.h"
#include "app/standins/StandInRandomRewards.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"
#include "config/ConfigTables.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

// The stand-ins a win books through: the feature unlocks and the rolled
// rewards.

std::shared_ptr<config::ConfigManager> ShippedTables(const std::vector<std::string>& names) {
    // The loader passed here answers nothing for any name, so the files mapped in the loop are
    // what fills the manager.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    for (const std::string& name : names) {
        std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        // The result of Find is dereferenced, so each name must be a registered table type as well
        // as the name of a JSON file.
        configs->MapConfig(*config::GameTableTypes().Find(name), text.str());
    }
    return configs;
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

TEST(StandInRandomRewardsTest, RollsFromTheRecipeOrRowAndNamesAMissingOne) {
    const auto configs =
        ShippedTables({"JsonRandomEquipmentConfig", "RandomRuneConfig", "JsonEquipmentDropConfig",
                       "JsonCosmeticEquipmentDropConfig", "AncientEquipmentConfig", "EquipmentVisualConfig"});
    // Despite its name, this is the equipment generation logic and not a character; the rolls
    // below get it through a getter.
    const std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> hero = config::GenerateEquipmentLogic(*configs, 1);
    app::StandInRandomRewards rewards([configs] { return configs; },
                                      std::make_shared<dungeon::CurrentHeroEquipmentRolls>([hero] { return hero; }));
    const auto piece = rewards.GenerateEquipment(1);
    // Fatal, because the optional is dereferenced next.
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(piece->Rarity, config::Rarity::COMMON) << "recipe 1 rolls COMMON weapons of grade 1";
    EXPECT_EQ(piece->EquipmentType, config::EquipmentType::WEAPON);
    EXPECT_GT(piece->MainStat.value, 0.0f) << "the current hero's full roll";
    const auto rune = rewards.GenerateRandomRune(1);
    ASSERT_TRUE(rune.has_value());
    EXPECT_EQ(rune->count(), 1);

    // Opened only after the successful rolls, so the errors checked below belong to the two
    // failing ones.
    test_support::LogCapture log;
    // An unknown id is reported through an empty optional and an error that names the id.
    EXPECT_FALSE(rewards.GenerateEquipment(999).has_value());
    EXPECT_FALSE(rewards.GenerateRandomRune(999).has_value());
    EXPECT_TRUE(log.HasError("No equipment rolled: Cannot find random equipment of id 999"));
    EXPECT_TRUE(log.HasError("No random rune 999 to roll"));
}

}  // namespace GAME_FILE_LOCAL
