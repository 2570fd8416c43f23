#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/progression/MasteryConfig.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class CompanionsPort;
class TrainMasteryDataManager;

// The soul links' share of mastery experience for the hero, once its
// soul-link status is brought up to date; 0 without soul links.
float MasterySoulLinkBonus(CompanionsPort* companions, config::ConfigManager* configs,
                           userdata::MainCharacterData& hero);

// What the training panels read of the current hero's training: the
// mastery table, the bench and the progress the bench would bring.
struct MasteryTraining {
    userdata::MainCharacterData* hero = nullptr;
    std::shared_ptr<const config::MasteryConfig> masteries;
    std::shared_ptr<TrainMasteryDataManager> bench;
    float soulLinkBonus = 0.0f;

    // None without a current hero, the table or the bench.
    static std::optional<MasteryTraining> Of(const platform::inject::InjectionBinder* binder);

    // The progress of the selected mastery's experience plus the bonus; 0
    // without a selected mastery.
    float GetLevelProgress(int32_t bonusExp) const;
    float GetLevelProgressWithMaterial() const;
    float GetLevelProgressWithMaterialAndSoulLink() const;
    int32_t GetMasteryLevel(const config::MasteryInfo& masteryInfo) const;
    int32_t GetMasteryMaxLevel(const config::MasteryInfo& masteryInfo) const;
};

// The mastery table of the configuration shared by the screens, kept alive
// with a mastery it lends.
std::shared_ptr<const config::MasteryInfo> ShareMasteryInfo(std::shared_ptr<const config::MasteryConfig> masteries,
                                                           const config::MasteryInfo* masteryInfo);

// The name of a mastery's stat and the value of its row at the level
// (0 when the level has no row), in the stat's display unit.
struct MasteryStatDesc {
    config::StatType statType = config::StatType::BONUS_ATK;
    std::string statName;
    std::string value;
};
MasteryStatDesc GetMasteryStatDesc(int32_t level, const config::MasteryInfo& masteryInfo,
                                   const config::MasteryConfig& masteryConfig);
// The stat of the level's row; 0 without one.
double MasteryStatAt(int32_t level, const config::MasteryInfo& masteryInfo, const config::MasteryConfig& masteryConfig);

// The bar's value, clamped to [0, 1] by the bar.
void SetProgressBar(const platform::engine::ObjectHandle& bar, float value);
// A progress in the level label ("LV", ".", the whole level) and the
// percent label (the fraction's whole percent and "%"), the bar at
// barValue; from the highest level on the percent reads "LEVEL_MAX" and the
// bar is full.
void ShowMasteryProgress(const platform::engine::ObjectHandle& lb_lv, const platform::engine::ObjectHandle& lb_percent,
                         const platform::engine::ObjectHandle& bar, float progress, float barValue, int32_t maxLevel);

}  // namespace features
