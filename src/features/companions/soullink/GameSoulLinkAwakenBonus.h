#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "config/registry/ConfigManager.h"
#include "features/equipment/commands/EquipmentCommandServices.h"

namespace features {

// The awaken bonus of the current soul-link table and of the hero statuses
// the soul-link data manager of the service locator holds; without either,
// no bonus.
class GameSoulLinkAwakenBonus final : public SoulLinkAwakenBonus {
public:
    // The source answers the current tables (null when there are none).
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    explicit GameSoulLinkAwakenBonus(ConfigSource configs) : configs(std::move(configs)) {}

    int32_t GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind) override;
    std::optional<double> AwakenBonusInPercentage() override;

private:
    ConfigSource configs;
};

}  // namespace features
