#pragma once

#include <functional>
#include <memory>

#include "dungeon/ports/DeathScreenPorts.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class HeroProgress;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The lose guide's equipment answers: whether auto-equip would put on
// something the hero does not wear (a stronger piece, or a relic for an
// empty relic slot), and the hero's attack, defence and health before and
// after it would; whether the hero bought a first top-up product. Skill
// points are not read here yet: none remain.
class EquipmentLoseGuideAdvice final : public dungeon::LoseGuideAdvice {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;
    using ProgressSource = std::function<std::shared_ptr<dungeon::HeroProgress>()>;

    EquipmentLoseGuideAdvice(ConfigSource configs, ProgressSource progress)
        : configs(std::move(configs)), progress(std::move(progress)) {}

    bool HasStrongerItems(const userdata::MainCharacterData& hero) override;
    dungeon::HeroMainStats StatsBeforeAutoEquip(const userdata::MainCharacterData& hero) override;
    dungeon::HeroMainStats StatsAfterAutoEquip(const userdata::MainCharacterData& hero) override;
    int32_t GetAdventureSkillPointRemaining(const userdata::MainCharacterData&) override { return 0; }
    bool HasBoughtOneFirstTopUpProduct(const userdata::MainCharacterData& hero) override;

private:
    ConfigSource configs;
    ProgressSource progress;
};

// Binds the advice unless the binder already has one.
void BindEquipmentLoseGuideAdvice(platform::inject::InjectionBinder& binder, EquipmentLoseGuideAdvice::ConfigSource configs);

}  // namespace app
