/*
 * Builds the inputs shared by the fighter tests: a registry filled from inline JSON, and equipment
 * stats, pieces and rune slots with just the fields those tests need. Everything is returned by
 * value or shared pointer, so each test changes its own copy.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace fighter_test {

// A registry holding the given texts of table classes, and no others.
inline std::shared_ptr<config::ConfigManager> RegistryOf(
    const std::vector<std::pair<const config::TableType*, std::string>>& tables) {
    // The loader callback finds no text for any name, so a table a test did not map cannot be
    // filled from elsewhere.
    auto registry = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0.0");
    for (const auto& [type, text] : tables) registry->MapConfig(*type, text);
    return registry;
}

inline userdata::EquipmentStat Stat(config::StatType type, float value) {
    userdata::EquipmentStat stat;
    stat.type = type;
    stat.value = value;
    return stat;
}

// A RARE grade-one piece with its main stat.
inline userdata::EquipmentCollectData Piece(config::EquipmentType type, config::StatType mainType, float mainValue) {
    // Levels, experience, sub stats and rune slots keep their defaults; callers add what they
    // need.
    userdata::EquipmentCollectData piece;
    piece.configId.EquipmentType = type;
    piece.configId.Tier = config::EquipmentTier::ONE;
    piece.configId.Rarity = config::Rarity::RARE;
    piece.configId.MainStat = Stat(mainType, mainValue);
    return piece;
}

inline userdata::RuneSlot Rune(userdata::RuneType type, userdata::RuneRarity rarity) {
    userdata::RuneSlot slot;
    // Cleared explicitly, as the tests use a default slot as an empty one.
    slot.isEmpty = false;
    slot.runeType = type;
    slot.runeRarity = rarity;
    return slot;
}

}  // namespace fighter_test
