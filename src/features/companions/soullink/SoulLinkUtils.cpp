#include "features/companions/soullink/SoulLinkUtils.h"

#include <cmath>

#include "config/registry/MissingKeyError.h"
#include "features/companions/SoulLinkDataManager.h"

namespace features {

bool SoulLinkUtils::IsFeatureEnabled(const config::SoulLinkConfig& config) {
    try {
        return config.GetConfigConstants().enabled;
    } catch (const config::MissingKeyError&) {
        return false;
    }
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
    const float percentage = GetBonus(type, config, manager) * 100.0f;
    return std::round(static_cast<double>(percentage) * 100.0) / 100.0;
}

int32_t SoulLinkUtils::GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind,
                                         const config::SoulLinkConfig& config, const SoulLinkDataManager& manager) {
    if (kind != app::EnhanceItemType::EQUIPMENT) return 0;
    return static_cast<int32_t>(static_cast<float>(bonusExp) *
                                GetBonus(BonusType::INCREASE_AWAKEN_EXP, config, manager));
}

}  // namespace features
