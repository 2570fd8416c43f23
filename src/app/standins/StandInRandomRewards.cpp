#include "app/standins/StandInRandomRewards.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "config/economy/runes/RandomRuneConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"
#include "helpers/utils/RandomUtils.h"

namespace app {

namespace {

// One of the rates' keys, drawn by its share of their total.
template <class Entry, class Key>
Key DrawByShare(const std::vector<Entry>& rates, Key (Entry::*key)() const) {
    double total = 0;
    for (const Entry& rate : rates) total += rate.Rate();
    std::vector<int32_t> keys;
    std::vector<float> shares;
    for (const Entry& rate : rates) {
        keys.push_back(static_cast<int32_t>((rate.*key)()));
        shares.push_back(total > 0 ? static_cast<float>(rate.Rate() / total) : 0.0f);
    }
    return static_cast<Key>(helpers::Utils::Random(keys, shares));
}

}  // namespace

std::optional<userdata::EquipmentConfigId> StandInRandomRewards::GenerateEquipment(int32_t randomEquipmentId) {
    return rolls ? rolls->GenerateEquipment(randomEquipmentId, {}) : std::nullopt;
}

std::optional<userdata::Rune> StandInRandomRewards::GenerateRandomRune(int32_t randomRuneId) {
    const auto configs = configManager ? configManager() : nullptr;
    const auto table = configs ? configs->GetConfig<config::RandomRuneConfig>() : nullptr;
    const auto* row = table ? table->FindRandomRune(std::to_string(randomRuneId)) : nullptr;
    if (row == nullptr || row->TypeRates().empty() || row->RarityRates().empty()) {
        core::DLog::LogError(fmt::format("No random rune {0} to roll", randomRuneId));
        return std::nullopt;
    }
    userdata::Rune rune;
    rune.type = DrawByShare(row->TypeRates(), &config::RandomRuneConfig::TypeRate::RuneType);
    rune.rarity = DrawByShare(row->RarityRates(), &config::RandomRuneConfig::RarityRate::RuneRarity);
    rune.SetCount(1);
    return rune;
}

}  // namespace app
