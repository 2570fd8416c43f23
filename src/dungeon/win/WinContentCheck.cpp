/*
 * Checks the tables that win rewards and the win popup read, and collects every problem found as a
 * sentence instead of stopping at the first. WinContentProblems runs the star reward check and
 * then the watch-video rate check over one registry, both appending to the same list.
 * WinContentAssetCheck wraps it for the content check, turning each sentence into a finding under
 * the source name "win rewards".
 */
#include "dungeon/win/WinContentCheck.h"

#include <fmt/format.h>

#include <string>

#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

namespace {

constexpr const char* kSource = "win rewards";

void CheckStarRewards(config::ConfigManager& configs, std::vector<std::string>& problems) {
    const auto tower = configs.GetConfig<config::BloodyTowerConfig>();
    const auto recipes = configs.GetConfig<config::JsonRandomEquipmentConfig>();
    const auto runes = configs.GetConfig<config::RandomRuneConfig>();
    for (const auto& [key, floor] : tower->floors) {
        // Two cases are refused: text that names no item kind, and the name Invalid, which parses
        // but is no reward. The three values mean nothing without a kind, so the floor is skipped
        // after one problem.
        const auto kind = helpers::EnumValueOf<userdata::ItemType>(floor.rewardType);
        if (!kind || *kind == userdata::ItemType::Invalid) {
            problems.push_back(fmt::format("tower floor {0} ('{1}'): star reward kind '{2}' is no item kind",
                                           floor.floor, key, floor.rewardType));
            continue;
        }
        const int32_t values[] = {floor.reward1Star, floor.reward2Star, floor.reward3Star};
        for (int32_t star = 1; star <= 3; ++star) {
            const int32_t value = values[star - 1];
            // Only the two random kinds point at a row of another table, so other kinds pass with
            // whatever value they have. The rune table is keyed by text: a value of 12 is looked
            // up as "12".
            const bool missing = (*kind == userdata::ItemType::RandomEquipment && !recipes->FindRandomEquipment(value)) ||
                                 (*kind == userdata::ItemType::RandomRune && !runes->FindRandomRune(std::to_string(value)));
            if (missing)
                problems.push_back(fmt::format("tower floor {0} ('{1}'): the {2}-star reward rolls from {3} {4}, which the "
                                               "tables lack",
                                               floor.floor, key, star, floor.rewardType, value));
        }
    }
}

void CheckWatchVideoRates(config::ConfigManager& configs, std::vector<std::string>& problems) {
    const auto constants = configs.GetConfig<config::GameConfigConstant>();
    // The rate lists live inside config, so without it there is nothing further to read.
    if (!constants->config) {
        problems.push_back("GameConfigConstant has no \"config\"");
        return;
    }
    if (constants->config->bonusExpFromWatchVodRate.empty())
        problems.push_back("GameConfigConstant: bonusExpFromWatchVodRate is empty");
    if (constants->config->bonusSoulFromWatchVodRate.empty())
        problems.push_back("GameConfigConstant: bonusSoulFromWatchVodRate is empty");
}

}  // namespace

std::vector<std::string> WinContentProblems(config::ConfigManager& configs) {
    std::vector<std::string> problems;
    CheckStarRewards(configs, problems);
    CheckWatchVideoRates(configs, problems);
    return problems;
}

config::AssetCheck WinContentAssetCheck() {
    return {kSource, [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                // The check builds a registry of its own from the store's built-in texts, and Init
                // must come before the tables are read.
                config::ConfigManager configs(config::GameTableTypes(), config::BuiltInTextLoader(assets), "1.0.0");
                configs.Init();
                for (std::string& problem : WinContentProblems(configs)) findings.push_back({kSource, std::move(problem)});
            }};
}

}  // namespace dungeon
