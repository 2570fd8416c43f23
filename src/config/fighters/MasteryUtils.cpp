/*
 * Turns stored mastery experience into levels and levels back into experience, using a mastery's
 * level steps, which are priced by rune rarity and rune count. Reading goes from experience to a
 * fractional progress, then to a whole level and a total across masteries. Writing goes the other
 * way, from a level to the summed needs of its steps. The steps are taken in the order the table
 * gives them, and both the walk and the highest level rely on that order rising by level.
 */
#include "config/fighters/MasteryUtils.h"

#include <algorithm>
#include <limits>

#include "core/Errors.h"
#include "userdata/MasteryDataRules.h"
#include "helpers/EnumNames.h"

namespace config {

int32_t MasteryUtils::ConvertToExp(userdata::RuneRarity runeRarity) {
    switch (runeRarity) {
        case userdata::RuneRarity::DAMAGED:
            return 100;
        case userdata::RuneRarity::COMMON:
            return 500;
        case userdata::RuneRarity::MAGIC:
            return 2500;
        case userdata::RuneRarity::RARE:
            return 12500;
        case userdata::RuneRarity::LEGENDARY:
            return 62500;
    }
    // GetExpRequire comes through here for each step it prices, so a step with an unlisted rarity
    // makes the level walk throw once it is reached.
    throw core::ArgumentError("No mastery experience for rune rarity " + helpers::EnumToString(runeRarity));
}

int32_t MasteryUtils::GetExpRequire(const MasteryLevelUpInfo& levelUpInfo) {
    return ConvertToExp(levelUpInfo.GetRuneRarity()) * levelUpInfo.runeRequire;
}

int32_t MasteryUtils::GetMasteryMaxLevel(const MasteryInfo& masteryInfo, const MasteryConfig& masteryConfig) {
    const auto& steps = masteryConfig.GetMasteryLevelUpInfos(masteryInfo.id);
    return steps.empty() ? 0 : steps.back()->level;
}

// With steps needing 500 and 2500, an experience of 1000 pays the first step, leaves 500 and ends
// at 1 + 500/2500 = 1.2.
float MasteryUtils::GetMasteryLvProgress(int32_t exp, const MasteryInfo& masteryInfo,
                                         const MasteryConfig& masteryConfig) {
    float progress = 0.0f;
    for (const auto* step : masteryConfig.GetMasteryLevelUpInfos(masteryInfo.id)) {
        const int32_t need = GetExpRequire(*step);
        if (exp < need) {
            progress += static_cast<float>(exp) / static_cast<float>(need);
            break;
        }
        // The remainder must be taken off before the next step, because needs are per step and not
        // cumulative.
        exp -= need;
        progress = static_cast<float>(step->level);
    }
    const auto highest = static_cast<float>(GetMasteryMaxLevel(masteryInfo, masteryConfig));
    return progress >= highest ? highest : progress;
}

int32_t MasteryUtils::GetMasteryLevel(const MasteryInfo& masteryInfo, const userdata::MasteryData& masteryData,
                                      const MasteryConfig& masteryConfig) {
    int32_t exp = 0;
    // The first entry with the id decides; later duplicates are not added.
    for (const auto& entry : masteryData.masteryLevelDatas) {
        if (entry.masteryId == masteryInfo.id) {
            exp = entry.exp;
            break;
        }
    }
    // The cast drops the paid share of the next step, so a progress of 1.2 is level 1.
    const auto level = static_cast<int32_t>(GetMasteryLvProgress(exp, masteryInfo, masteryConfig));
    return std::min(level, GetMasteryMaxLevel(masteryInfo, masteryConfig));
}

const MasteryLevelUpInfo* MasteryUtils::GetMasteryLevelUpInfo(int32_t level, const MasteryInfo& masteryInfo,
                                                              const MasteryConfig& masteryConfig) {
    for (const auto* step : masteryConfig.GetMasteryLevelUpInfos(masteryInfo.id)) {
        if (step->level == level) return step;
    }
    return nullptr;
}

bool MasteryUtils::IsMaxLevel(int32_t level, const MasteryInfo& masteryInfo, const MasteryConfig& masteryConfig) {
    // A mastery without steps has a highest level of 0, so level 0 already counts as its maximum.
    return level >= GetMasteryMaxLevel(masteryInfo, masteryConfig);
}

int32_t MasteryUtils::GetTotalMasteryLevel(const userdata::MasteryData& masteryData,
                                           const MasteryConfig& masteryConfig) {
    int64_t total = 0;
    for (const MasteryInfo* info : masteryConfig.GetMasteryInfos()) total += GetMasteryLevel(*info, masteryData, masteryConfig);
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int32_t MasteryUtils::ExpUpToLevel(int32_t level, const MasteryInfo& masteryInfo, const MasteryConfig& masteryConfig) {
    int64_t exp = 0;
    // A level past the last step yields the sum of all steps. With needs of 500 and 2500, level 2
    // gives 3000, which GetMasteryLvProgress reads back as 2.
    for (const auto* step : masteryConfig.GetMasteryLevelUpInfos(masteryInfo.id))
        if (step->level <= level) exp += GetExpRequire(*step);
    return static_cast<int32_t>(std::min<int64_t>(exp, std::numeric_limits<int32_t>::max()));
}

void MasteryUtils::ValidateMasteryData(userdata::MasteryData& masteryData, const MasteryConfig& masteryConfig) {
    for (const MasteryInfo* info : masteryConfig.GetMasteryInfos()) {
        userdata::MasteryLevelData& entry = userdata::GetMasteryLevelData(masteryData, info->id);
        if (entry.level < 1) continue;
        userdata::AddExp(entry, ExpUpToLevel(entry.level, *info, masteryConfig));
        // Cleared only after the experience is computed from it; a level left standing would be
        // converted and added again on the next run.
        entry.level = 0;
    }
}

void MasteryUtils::SetTotalMasteryLevel(int32_t totalLevel, userdata::MasteryData& masteryData,
                                        const MasteryConfig& masteryConfig) {
    const auto& infos = masteryConfig.GetMasteryInfos();
    if (infos.empty()) return;
    // Ten levels over three masteries give 3 each, 9 in total; the remainder is dropped. The empty
    // check above also keeps this from dividing by zero.
    const int32_t each = totalLevel / static_cast<int32_t>(infos.size());
    for (const MasteryInfo* info : infos) {
        userdata::MasteryLevelData& entry = userdata::GetMasteryLevelData(masteryData, info->id);
        userdata::ResetExp(entry);
        userdata::AddExp(entry, ExpUpToLevel(each, *info, masteryConfig));
    }
}

}  // namespace config
