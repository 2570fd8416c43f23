/*
 * Gathers the hero, the mastery table, the bench and the soul-link bonus into one snapshot and
 * turns them into levels, stats and label texts for the training panels. Of either fills every
 * pointer or returns nothing, so the member functions dereference them unchecked. A progress is a
 * single float: its whole part is the level, its fraction the way to the next one. The hero is a
 * raw pointer the snapshot does not own, so a snapshot must not outlive it.
 */
#include "features/companions/mastery/MasteryTraining.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/economy/collection/SoulLinkConfig.h"
#include "config/fighters/MasteryUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "features/companions/CompanionsPort.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/companions/soullink/SoulLinkUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/MasteryDataRules.h"

namespace features {

float MasterySoulLinkBonus(CompanionsPort* companions, config::ConfigManager* configs,
                           userdata::MainCharacterData& hero) {
    // Has to run before the records are read, or the bonus would rest on an outdated status.
    // Without the port the records are used as they stand.
    if (companions != nullptr) companions->UpdateSoulLinkStatus(hero);
    const auto soulLinks = configs ? configs->GetConfig<config::SoulLinkConfig>() : nullptr;
    const auto records = core::Service::Get<SoulLinkDataManager>();
    if (!soulLinks || !records) return 0.0f;
    return SoulLinkUtils::GetBonus(SoulLinkUtils::BonusType::INCREASE_MASTERY_EXP, *soulLinks, *records);
}

std::optional<MasteryTraining> MasteryTraining::Of(const platform::inject::InjectionBinder* binder) {
    if (binder == nullptr) return std::nullopt;
    MasteryTraining training;
    const auto heroes = binder->TryGet<dungeon::HeroInventory>();
    training.hero = heroes ? heroes->GetMainCharacterData() : nullptr;
    const auto configs = binder->TryGet<config::ConfigManager>();
    training.masteries = configs ? configs->GetConfig<config::MasteryConfig>() : nullptr;
    training.bench = core::Service::Get<TrainMasteryDataManager>();
    if (training.hero == nullptr || !training.masteries || !training.bench) return std::nullopt;
    // Placed after the check because it dereferences the hero. A missing companions port does not
    // void the snapshot; it only skips the status update.
    training.soulLinkBonus = MasterySoulLinkBonus(binder->TryGet<CompanionsPort>().get(), configs.get(), *training.hero);
    return training;
}

// The bonus is added for the calculation only and nothing is written to the hero, so a bonus of 0
// gives the present progress.
float MasteryTraining::GetLevelProgress(int32_t bonusExp) const {
    const auto& selected = bench->GetMasteryInfo();
    if (!selected) return 0.0f;
    const userdata::MasteryLevelData& entry = userdata::GetMasteryLevelData(hero->GetMasteryData(), selected->id);
    // Summed in 64 bits and then capped, as the sum may not fit in 32: 2147483000 plus 1000 would
    // overflow, and is passed on as 2147483647.
    const int64_t exp = static_cast<int64_t>(entry.exp) + bonusExp;
    return config::MasteryUtils::GetMasteryLvProgress(static_cast<int32_t>(std::min<int64_t>(exp, std::numeric_limits<int32_t>::max())), *selected,
                                                      *masteries);
}

float MasteryTraining::GetLevelProgressWithMaterial() const { return GetLevelProgress(bench->GetRawMaterialsExp()); }

float MasteryTraining::GetLevelProgressWithMaterialAndSoulLink() const {
    return GetLevelProgress(bench->GetMaterialsExpWithSoulLink(soulLinkBonus));
}

int32_t MasteryTraining::GetMasteryLevel(const config::MasteryInfo& masteryInfo) const {
    return config::MasteryUtils::GetMasteryLevel(masteryInfo, hero->GetMasteryData(), *masteries);
}

int32_t MasteryTraining::GetMasteryMaxLevel(const config::MasteryInfo& masteryInfo) const {
    return config::MasteryUtils::GetMasteryMaxLevel(masteryInfo, *masteries);
}

std::shared_ptr<const config::MasteryInfo> ShareMasteryInfo(std::shared_ptr<const config::MasteryConfig> masteries,
                                                           const config::MasteryInfo* masteryInfo) {
    if (!masteries || masteryInfo == nullptr) return nullptr;
    // The aliasing constructor: the result points at the mastery but shares ownership of the whole
    // table. The mastery must therefore be an element of that table, as one from elsewhere would
    // not be kept alive.
    return std::shared_ptr<const config::MasteryInfo>(std::move(masteries), masteryInfo);
}

double MasteryStatAt(int32_t level, const config::MasteryInfo& masteryInfo, const config::MasteryConfig& masteryConfig) {
    const config::MasteryLevelUpInfo* row = config::MasteryUtils::GetMasteryLevelUpInfo(level, masteryInfo, masteryConfig);
    return row ? row->stat : 0.0;
}

MasteryStatDesc GetMasteryStatDesc(int32_t level, const config::MasteryInfo& masteryInfo,
                                   const config::MasteryConfig& masteryConfig) {
    MasteryStatDesc desc;
    desc.statType = masteryInfo.GetStatType();
    desc.statName = Utils::GetStatTypeLocalize(desc.statType);
    const Utils::StatVisual visual = Utils::GetStatOnVisual(desc.statType);
    // The stat is scaled before it is formatted: 0.05 with a multiplier of 100 reaches the
    // formatter as 5, and the suffix is appended to the finished text.
    desc.value = Utils::SubstatValueFormat(desc.statType, MasteryStatAt(level, masteryInfo, masteryConfig) * visual.multiplier) +
                 visual.suffix;
    return desc;
}

void SetProgressBar(const platform::engine::ObjectHandle& bar, float value) {
    // A handle without a ProgressBar component is passed over silently.
    if (auto* progressBar = platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(bar)) progressBar->SetValue(value);
}

void ShowMasteryProgress(const platform::engine::ObjectHandle& lb_lv, const platform::engine::ObjectHandle& lb_percent,
                         const platform::engine::ObjectHandle& bar, float progress, float barValue, int32_t maxLevel) {
    namespace parts = platform::ui::parts;
    // A progress of 3.25 gives level 3 and "25%". The percent is cut, not rounded, so 3.999 still
    // reads "99%".
    const auto level = static_cast<int32_t>(std::trunc(progress));
    const float fraction = progress - static_cast<float>(level);
    parts::SetText(lb_lv, av::LocalizationText::GetString("LV", true) + "." + std::to_string(level));
    parts::SetText(lb_percent, std::to_string(static_cast<int32_t>(std::trunc(fraction * 100.0f))) + "%");
    SetProgressBar(bar, barValue);
    // Comes last so that it overwrites the ordinary percent and bar value; at exactly the highest
    // level the fraction is 0 and would otherwise read "0%".
    if (level >= maxLevel) {
        parts::SetText(lb_percent, av::LocalizationText::GetString("LEVEL_MAX", true));
        SetProgressBar(bar, 1.0f);
    }
}

}  // namespace features
