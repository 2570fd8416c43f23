#pragma once

#include <functional>
#include <memory>

#include "features/crafting/CraftingPort.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What the rewards ask of crafting: a material id's kind and rarity from the
// crafting table, and a random rune drawn as the battle's rolled rewards
// draw it (looked up at each roll, so whichever rolls are bound serve).
class CraftingRewardLookups final : public CraftingPort {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    // The binder outlives the lookups it holds.
    CraftingRewardLookups(const platform::inject::InjectionBinder& binder, ConfigSource configs)
        : binder(binder), configs(std::move(configs)) {}

    std::optional<userdata::Rune> GenerateRandomRune(int32_t randomRuneId) override;
    std::optional<std::pair<userdata::CraftingMaterialType, config::Rarity>> GetMaterialInfo(int32_t configId) override;

private:
    const platform::inject::InjectionBinder& binder;
    ConfigSource configs;
};

// Binds the lookups unless something already answers the port.
void BindCraftingRewardLookups(platform::inject::InjectionBinder& binder, CraftingRewardLookups::ConfigSource configs);

}  // namespace features
