#pragma once

#include <cstdint>

#include "config/economy/collection/SoulLinkConfig.h"
#include "services/state/EnhanceItemType.h"

namespace dungeon {
class HeroProgress;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class SoulLinkDataManager;

// The soul-link bonuses: each bonus type belongs to one hero group, whose
// recorded power reaches a milestone of the soul-link table.
struct SoulLinkUtils {
    using BonusType = config::SoulLinkConfig::BonusType;
    using Milestone = config::SoulLinkConfig::Milestone;

    // The table's switch; false without its constants row.
    static bool IsFeatureEnabled(const config::SoulLinkConfig& config);
    // Records the hero's level and total power under its group, while the
    // feature is on.
    static void UpdateCharacterStatus(userdata::MainCharacterData& hero, const config::SoulLinkConfig& config,
                                      SoulLinkDataManager& manager, dungeon::HeroProgress& progress);
    // The milestone the group reached at that power; an empty one
    // (threshold 0, bonus 0) when it reached none.
    static Milestone GetMilestone(const config::SoulLinkConfig& config, int32_t characterId, int32_t power);
    // The next milestone of the type's hero group above its recorded power;
    // null with the feature off, without an entry of the type, or once every
    // milestone is reached.
    static const Milestone* GetNextMilestone(BonusType type, const config::SoulLinkConfig& config,
                                             const SoulLinkDataManager& manager);
    // The bonus fraction of the type: 0 with the feature off, without an
    // entry of the type, or while the entry's hero group has reached no
    // milestone (a group never recorded has power -1).
    static float GetBonus(BonusType type, const config::SoulLinkConfig& config, const SoulLinkDataManager& manager);
    // The bonus × 100 in single precision, rounded to two decimals with
    // halves away from zero.
    static double GetBonusInPercentage(BonusType type, const config::SoulLinkConfig& config,
                                       const SoulLinkDataManager& manager);
    // A fraction × 100, rounded to two decimals with halves away from zero.
    static double ToPercentage(double fraction);
    // Only equipment earns the awaken bonus.
    static bool IsValidTypeToSoulLink(app::EnhanceItemType kind) { return kind == app::EnhanceItemType::EQUIPMENT; }
    // The extra awaken exp for that much material exp: 0 for an item that is
    // not equipment, else trunc(bonusExp × the awaken bonus).
    static int32_t GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind, const config::SoulLinkConfig& config,
                                     const SoulLinkDataManager& manager);
    // What a bonus is where the soul links do not apply.
    static float GetDefaultBonus(BonusType) { return 0.0f; }
};

}  // namespace features
