/*
 * Checks that the win content check reports unusable star rewards and empty watch-video rates, and
 * stays silent on the shipped tables. Each case supplies the text of the tower and constants
 * tables, edited or as shipped; they are mapped into a fresh ConfigManager with the shipped
 * equipment and rune tables, and the list of problems is compared whole, so wording and order
 * count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/win/WinContentCheck.h"
#include "platform/json/Json.h"

namespace GAME_FILE_LOCAL {

// The name is the file name without its extension. A file that cannot be opened yields an empty
// string.
std::string Shipped(const std::string& table) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + table + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped table with one edit.
std::string Edited(const std::string& table, const std::function<void(platform::json::Json&)>& edit) {
    // Parses the file anew on each call, so an edit never carries over into another case.
    platform::json::Json json = platform::json::Json::parse(Shipped(table));
    edit(json);
    return json.dump();
}

// The shipped tower, random equipment, random rune and constants tables,
// each with the edit the case makes.
struct BrokenContentCase {
    const char* label;
    std::string tower;
    std::string constants;
    // Empty when the content is expected to pass.
    std::vector<std::string> problems;
};

TEST(WinContentCheckTest, NamesStarRewardsThatDoNotParseAndEmptyWatchVideoRates) {
    const std::string tower = Shipped("BloodyTowerConfig");
    const std::string constants = Shipped("GameConfigConstant");
    // Changes the kind alone, so the amounts 10, 20 and 30 stay and are then taken as RandomRune
    // ids. An unknown kind gives one problem for the floor, a missing row one for each star.
    const auto floor1Rewards = [](const char* kind) {
        return Edited("BloodyTowerConfig", [kind](platform::json::Json& table) { table["floors"]["301"]["rewardType"] = kind; });
    };
    const BrokenContentCase cases[] = {
        {"the shipped tables", tower, constants, {}},
        {"a kind that is no item kind", floor1Rewards("Crystals"), constants,
         {"tower floor 1 ('301'): star reward kind 'Crystals' is no item kind"}},
        {"a random rune row the tables lack", floor1Rewards("RandomRune"), constants,
         {"tower floor 1 ('301'): the 1-star reward rolls from RandomRune 10, which the tables lack",
          "tower floor 1 ('301'): the 2-star reward rolls from RandomRune 20, which the tables lack",
          "tower floor 1 ('301'): the 3-star reward rolls from RandomRune 30, which the tables lack"}},
        {"empty watch-video rates", tower,
         Edited("GameConfigConstant",
                [](platform::json::Json& table) {
                    table["config"]["bonusExpFromWatchVodRate"] = platform::json::Json::array();
                    table["config"]["bonusSoulFromWatchVodRate"] = platform::json::Json::array();
                }),
         {"GameConfigConstant: bonusExpFromWatchVodRate is empty",
          "GameConfigConstant: bonusSoulFromWatchVodRate is empty"}},
    };
    for (const BrokenContentCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The loader finds nothing, so the check works on the tables mapped below and cannot fall
        // back on files.
        config::ConfigManager configs(config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); },
                                      "1.0");
        configs.MapConfig<config::BloodyTowerConfig>(c.tower);
        configs.MapConfig<config::JsonRandomEquipmentConfig>(Shipped("JsonRandomEquipmentConfig"));
        configs.MapConfig<config::RandomRuneConfig>(Shipped("RandomRuneConfig"));
        configs.MapConfig<config::GameConfigConstant>(c.constants);
        EXPECT_EQ(dungeon::WinContentProblems(configs), c.problems);
    }
}

}  // namespace GAME_FILE_LOCAL
