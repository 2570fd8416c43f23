#pragma once

#include <cstdint>

#include "config/economy/collection/SoulLinkConfig.h"
#include "services/state/EnhanceItemType.h"

namespace features {

class SoulLinkDataManager;

// The soul-link bonuses: each bonus type belongs to one hero group, whose
// recorded power reaches a milestone of the soul-link table.
struct SoulLinkUtils {
    using BonusType = config::SoulLinkConfig::BonusType;

    // The table's switch; false without its constants row.
    static bool IsFeatureEnabled(const config::SoulLinkConfig& config);
    // The bonus fraction of the type: 0 with the feature off, without an
    // entry of the type, or while the entry's hero group has reached no
    // milestone (a group never recorded has power -1).
    static float GetBonus(BonusType type, const config::SoulLinkConfig& config, const SoulLinkDataManager& manager);
    // The bonus × 100 in single precision, rounded to two decimals with
    // halves away from zero.
    static double GetBonusInPercentage(BonusType type, const config::SoulLinkConfig& config,
                                       const SoulLinkDataManager& manager);
    // The extra awaken exp for that much material exp: 0 for an item that is
    // not equipment, else trunc(bonusExp × the awaken bonus).
    static int32_t GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind, const config::SoulLinkConfig& config,
                                     const SoulLinkDataManager& manager);
};

}  // namespace features
