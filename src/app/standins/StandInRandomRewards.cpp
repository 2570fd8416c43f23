#include "app/standins/StandInRandomRewards.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/standins/StandInDraws.h"
#include "config/economy/drops/JsonRandomEquipmentConfig.h"
#include "config/economy/runes/RandomRuneConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"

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
    const auto configs = configManager ? configManager() : nullptr;
    const auto recipes = configs ? configs->GetConfig<config::JsonRandomEquipmentConfig>() : nullptr;
    const auto* recipe = recipes ? recipes->FindRandomEquipment(randomEquipmentId) : nullptr;
    if (recipe == nullptr || recipe->grades.empty() || recipe->rarities.empty() || recipe->types.empty()) {
        core::DLog::LogError(fmt::format("No random equipment {0} to roll", randomEquipmentId));
        return std::nullopt;
    }
    userdata::EquipmentConfigId piece;
    piece.Tier = DrawDropKey(recipe->GradeDropPercentages(), &config::GradeDropPercentage::Grade);
    piece.Rarity = DrawDropKey(recipe->RarityDropPercentages(), &config::RarityDropPercentage::Rarity);
    piece.EquipmentType = DrawDropKey(recipe->TypeDropPercentages(), &config::TypeDropPercentage::Type);
    return piece;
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
