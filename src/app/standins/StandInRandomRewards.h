#pragma once

#include <functional>
#include <memory>

#include "dungeon/ports/RandomRewards.h"

namespace config {
class ConfigManager;
}

namespace app {

// Rolled rewards until the equipment generator and the rune crafting land.
// A piece takes its grade, rarity and type from the recipe's weights and
// nothing more (no stats); a rune takes its kind and rarity from the row's
// rates, weighed against their total, one to a stack. Draws come from the
// engine's generator.
class StandInRandomRewards final : public dungeon::RandomRewards {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit StandInRandomRewards(ConfigSource configManager) : configManager(std::move(configManager)) {}

    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId) override;
    std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) override;

private:
    ConfigSource configManager;
};

}  // namespace app
