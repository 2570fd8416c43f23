/*
 * Works out soul-link bonuses without keeping any state of its own. UpdateCharacterStatus writes a
 * hero's power into the data manager, and the bonus lookups later go from the bonus type to its
 * hero group, from there to the recorded power and then to a milestone of the table. Their answers
 * are therefore only as fresh as the last recording. GetMilestone stands apart: it takes the power
 * from its caller and ignores the feature switch.
 */
#include "features/companions/soullink/SoulLinkUtils.h"

#include <cmath>

#include "config/registry/MissingKeyError.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/equipment/UserDataUtils.h"
#include "userdata/MainCharacterData.h"

namespace features {

bool SoulLinkUtils::IsFeatureEnabled(const config::SoulLinkConfig& config) {
    try {
        return config.GetConfigConstants().enabled;
    } catch (const config::MissingKeyError&) {
        return false;
    }
}

void SoulLinkUtils::UpdateCharacterStatus(userdata::MainCharacterData& hero, const config::SoulLinkConfig& config,
                                          SoulLinkDataManager& manager, dungeon::HeroProgress& progress) {
    // With the feature off, a status recorded earlier stays in the manager unchanged.
    if (!IsFeatureEnabled(config)) return;
    manager.UpdateCharacterStatus(
        hero.groupId, {app::UserDataUtils::GetCharacterTotalPower(hero, progress), progress.Level(hero)});
}

SoulLinkUtils::Milestone SoulLinkUtils::GetMilestone(const config::SoulLinkConfig& config, int32_t characterId,
                                                     int32_t power) {
    const Milestone* reached = config.FindMilestone(characterId, power);
    // Returns a copy, so callers can read the bonus and threshold without a null check.
    return reached ? *reached : Milestone{};
}

const SoulLinkUtils::Milestone* SoulLinkUtils::GetNextMilestone(BonusType type, const config::SoulLinkConfig& config,
                                                                const SoulLinkDataManager& manager) {
    if (!IsFeatureEnabled(config)) return nullptr;
    const config::SoulLinkConfig::BonusInfo* entry = config.FindBonusInfo(type);
    if (entry == nullptr) return nullptr;
    // A group never recorded has power -1, so the search starts below a threshold of 0.
    return config.FindNextMilestone(entry->characterId, manager.GetCharacterStatus(entry->characterId).power);
}

float SoulLinkUtils::GetBonus(BonusType type, const config::SoulLinkConfig& config,
                              const SoulLinkDataManager& manager) {
    if (!IsFeatureEnabled(config)) return 0.0f;
    const config::SoulLinkConfig::BonusInfo* entry = config.FindBonusInfo(type);
    if (entry == nullptr) return 0.0f;
    const int32_t power = manager.GetCharacterStatus(entry->characterId).power;
    const config::SoulLinkConfig::Milestone* reached = config.FindMilestone(entry->characterId, power);
    return reached ? static_cast<float>(reached->bonus) : 0.0f;
}

double SoulLinkUtils::GetBonusInPercentage(BonusType type, const config::SoulLinkConfig& config,
                                           const SoulLinkDataManager& manager) {
    // A bonus of 0.0333 becomes 3.33; multiplying by 100 again before rounding is what keeps two
    // decimals.
    const float percentage = GetBonus(type, config, manager) * 100.0f;
    return std::round(static_cast<double>(percentage) * 100.0) / 100.0;
}

double SoulLinkUtils::ToPercentage(double fraction) { return std::round(fraction * 100.0 * 100.0) / 100.0; }

int32_t SoulLinkUtils::GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind,
                                         const config::SoulLinkConfig& config, const SoulLinkDataManager& manager) {
    if (!IsValidTypeToSoulLink(kind)) return 0;
    // The fraction is cut, not rounded: 150 exp with a bonus of 0.125 gives 18.75 and so 18. A
    // disabled feature needs no check here, as GetBonus then returns 0.
    return static_cast<int32_t>(static_cast<float>(bonusExp) *
                                GetBonus(BonusType::INCREASE_AWAKEN_EXP, config, manager));
}

}  // namespace features
