/*
 * Supplies the awakening bonus from soul links, as experience points or as a percentage. Both
 * methods fetch the table through the config callback and the manager from the service locator at
 * the time of the call, so a table replaced in between is picked up.
 */
#include "features/companions/soullink/GameSoulLinkAwakenBonus.h"

#include "config/economy/collection/SoulLinkConfig.h"
#include "core/Service.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/soullink/SoulLinkUtils.h"

namespace features {

namespace {

struct SoulLinkSources {
    std::shared_ptr<const config::SoulLinkConfig> table;
    std::shared_ptr<SoulLinkDataManager> manager;
    explicit operator bool() const { return table && manager; }
};

SoulLinkSources CurrentSoulLink(const GameSoulLinkAwakenBonus::ConfigSource& configs) {
    // An empty callback counts as having no tables, which makes the sources test false.
    const std::shared_ptr<config::ConfigManager> tables = configs ? configs() : nullptr;
    return {tables ? tables->GetConfig<config::SoulLinkConfig>() : nullptr, core::Service::Get<SoulLinkDataManager>()};
}

}  // namespace

int32_t GameSoulLinkAwakenBonus::GetAwakenBonusExp(int32_t bonusExp, app::EnhanceItemType kind) {
    const SoulLinkSources sources = CurrentSoulLink(configs);
    // The result without sources is 0, not the input: a bonusExp of 100 gives 0.
    return sources ? SoulLinkUtils::GetAwakenBonusExp(bonusExp, kind, *sources.table, *sources.manager) : 0;
}

std::optional<double> GameSoulLinkAwakenBonus::AwakenBonusInPercentage() {
    const SoulLinkSources sources = CurrentSoulLink(configs);
    // Empty means there is no bonus to speak of, which a caller can tell apart from a percentage
    // of 0.
    if (!sources || !SoulLinkUtils::IsFeatureEnabled(*sources.table)) return std::nullopt;
    return SoulLinkUtils::GetBonusInPercentage(SoulLinkUtils::BonusType::INCREASE_AWAKEN_EXP, *sources.table,
                                               *sources.manager);
}

}  // namespace features
