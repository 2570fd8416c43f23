#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/standins/StandInHeroRoster.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

std::shared_ptr<config::ConfigManager> ShippedHeroTable() {
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/HeroConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    configs->MapConfig(*config::GameTableTypes().Find("HeroConfig"), text.str());
    return configs;
}

// The level read from the experience: the last level has no next row, and
// that is no error (the first battle's hero has more experience than the
// last level needs).
TEST(StandInHeroProgressTest, ReadsTheLevelUpToTheLastRowWithoutAnError) {
    const auto configs = ShippedHeroTable();
    app::StandInHeroProgress progress([configs] { return configs; });
    struct Case {
        int32_t exp;
        int32_t level;
    };
    for (const Case& row : {Case{0, 1}, Case{999999999, 60}}) {
        userdata::MainCharacterData hero;
        hero.groupId = 1;
        hero.subId = 1;
        hero.SetExp(row.exp);
        test_support::LogCapture log;
        EXPECT_EQ(progress.Level(hero), row.level) << row.exp;
        EXPECT_TRUE(log.Errors().empty()) << row.exp;
    }
}

}  // namespace GAME_FILE_LOCAL
