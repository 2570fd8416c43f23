#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "app/standins/StandIns.h"
#include "features/crafting/CraftingPort.h"

namespace dungeon {
class RandomRewards;
}

namespace app {

// Rune rolls are the battle's rolled rewards; materials come from the
// crafting table.
class StandInCrafting final : public features::CraftingPort {
public:
    StandInCrafting(std::shared_ptr<dungeon::RandomRewards> rolls, ConfigSource configs)
        : rolls(std::move(rolls)), configs(std::move(configs)) {}

    std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) override;
    std::optional<std::pair<userdata::CraftingMaterialType, config::Rarity>> GetMaterialInfo(int32_t configId) override;

private:
    std::shared_ptr<dungeon::RandomRewards> rolls;
    ConfigSource configs;
};

// Binds the game layer's crafting over the battle's rolled rewards (bound
// before it).
void BindStandInCrafting(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
