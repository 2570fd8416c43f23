#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "dungeon/ports/DoubleExpBuffPort.h"
#include "dungeon/ports/PiggyBankPorts.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The double-experience buff the hero's purchase record holds.
class DoubleExpBuffTime final : public dungeon::DoubleExpBuff {
public:
    int64_t GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData) override;
};

// The piggy-bank levels of the shop's table, read from the tables loaded
// when asked; no level while no table is loaded.
class PiggyBankLevels final : public dungeon::PiggyBankConfig {
public:
    explicit PiggyBankLevels(std::function<std::shared_ptr<config::ConfigManager>()> configs)
        : configs(std::move(configs)) {}

    std::optional<dungeon::PiggyBankItem> GetPiggyBankItem(userdata::PiggyBankType type,
                                                           int32_t purchasedCount) override;

private:
    std::function<std::shared_ptr<config::ConfigManager>()> configs;
};

// Binds what the battle asks of the shop: the buff's time and the banks'
// levels (each unless already bound).
void BindShopBattlePorts(platform::inject::InjectionBinder& binder,
                         std::function<std::shared_ptr<config::ConfigManager>()> configs);

}  // namespace features
