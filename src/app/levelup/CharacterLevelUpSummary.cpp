/*
 * Samples the hero's total stats once per level through a shared helper, then walks the gained
 * levels and merges their rewards by item type. The skill points go in after that walk, so they
 * form the last entry. Missing inputs degrade the result without failing it: the stats fall back
 * to zeros and the reward walk is skipped.
 */
#include "app/levelup/CharacterLevelUpSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "config/economy/progression/LevelUpRewardConfig.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/equipment/UserDataUtils.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace {

// A null progress, null hero data and null totals all end in the same error and zeros. Of calls
// this once per level, so a hero without data logs two errors, one for each level.
CharacterLevelUpSummary::Stats StatsAt(userdata::MainCharacterData& hero, int32_t level, dungeon::HeroProgress* progress) {
    const auto data = progress ? UserDataUtils::GenerateHeroDataWithEquipment(hero, level, *progress) : nullptr;
    const auto total = data ? data->GetTotalStats() : nullptr;
    if (!total) {
        core::DLog::LogError(fmt::format("The level-up shows no stats at level {0}: the hero has no fighter data", level));
        return {};
    }
    // Whole numbers, the fraction dropped.
    return {static_cast<int64_t>(total->FinalAttack()), static_cast<int64_t>(total->FinalDef()),
            static_cast<int64_t>(total->FinalHp())};
}

}  // namespace

CharacterLevelUpSummary CharacterLevelUpSummary::Of(userdata::MainCharacterData& hero, int32_t levelBefore,
                                                    int32_t levelAfter, dungeon::HeroProgress* progress,
                                                    const config::LevelUpRewardConfig* rewards) {
    CharacterLevelUpSummary summary;
    summary.levelAfter = levelAfter;
    summary.before = StatsAt(hero, levelBefore, progress);
    summary.after = StatsAt(hero, levelAfter, progress);
    // Starts one above the old level, whose reward is not part of this gain: going from 3 to 5
    // collects levels 4 and 5.
    for (int32_t level = levelBefore + 1; rewards != nullptr && level <= levelAfter; ++level) {
        for (userdata::ItemInfo& item : rewards->GetLevelUpReward(level).Generate()) {
            const auto same = std::find_if(summary.rewards.begin(), summary.rewards.end(),
                                           [&item](const userdata::ItemInfo& kept) { return kept.type == item.type; });
            if (same == summary.rewards.end()) {
                summary.rewards.push_back(std::move(item));
            } else {
                // The sum is made in 64 bits and capped, because two large int32 values could
                // overflow: 2,000,000,000 + 500,000,000 is kept as 2,147,483,647.
                same->value = static_cast<int32_t>(std::min<int64_t>(int64_t{same->value} + item.value, std::numeric_limits<int32_t>::max()));
            }
        }
    }
    summary.rewards.emplace_back(userdata::ItemType::SkillPoint, levelAfter - levelBefore, 1);
    return summary;
}

}  // namespace app
