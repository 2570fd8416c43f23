#pragma once

#include <functional>
#include <memory>

#include "dungeon/ports/RandomRewards.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class CurrentHeroEquipmentRolls;
}

namespace app {

// Rolled rewards: a piece is the current hero's roll, a rune the rune
// rules' roll of the random-rune row (one to a stack), both drawn from the
// engine's generator as the caller seeded it. A roll that cannot be made
// is logged and answers none.
class StandInRandomRewards final : public dungeon::RandomRewards {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    StandInRandomRewards(ConfigSource configManager, std::shared_ptr<dungeon::CurrentHeroEquipmentRolls> rolls)
        : configManager(std::move(configManager)), rolls(std::move(rolls)) {}

    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId) override;
    std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) override;

private:
    ConfigSource configManager;
    std::shared_ptr<dungeon::CurrentHeroEquipmentRolls> rolls;
};

}  // namespace app
