/*
 * Rolls equipment through the hero's rolls and runes through the random-rune table, and answers an
 * empty optional when the collaborator is missing or the rune roll throws.
 */
#include "app/standins/StandInRandomRewards.h"

#include <fmt/format.h>

#include <exception>

#include "config/economy/runes/RandomRuneConfig.h"
#include "config/economy/runes/RuneUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"

namespace app {

std::optional<userdata::EquipmentConfigId> StandInRandomRewards::GenerateEquipment(int32_t randomEquipmentId) {
    return rolls ? rolls->GenerateEquipment(randomEquipmentId, {}) : std::nullopt;
}

std::optional<userdata::Rune> StandInRandomRewards::GenerateRandomRune(int32_t randomRuneId) {
    const auto configs = configManager ? configManager() : nullptr;
    // A missing source, manager or table all end in a null table, so one check below covers the
    // three. The local pointer also keeps the table alive during the roll.
    const auto table = configs ? configs->GetConfig<config::RandomRuneConfig>() : nullptr;
    try {
        if (table) return config::RuneUtils::GenerateRandomRune(randomRuneId, *table);
        core::DLog::LogError(fmt::format("No random rune {0} to roll: no random rune table", randomRuneId));
    } catch (const std::exception& failure) {
        core::DLog::LogError(
            fmt::format("No random rune {0} to roll: {1}", randomRuneId, core::DescribeException(failure)));
    }
    // Reached both without a table and after a caught exception.
    return std::nullopt;
}

}  // namespace app
