/*
 * Joins the soul-link table, the manager and the hero progress to record hero status and work out
 * the drop-rate bonus. Current looks the three up again on each call, so no source is held between
 * calls. The drop-rate path writes to the manager before it reads the bonus from it, and that
 * order matters.
 */
#include "features/companions/soullink/GameSoulLink.h"

#include <memory>

#include "config/economy/collection/SoulLinkConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/soullink/SoulLinkUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

GameSoulLink::Sources GameSoulLink::Current() const {
    const auto tables = binder.TryGet<config::ConfigManager>();
    return {tables ? tables->GetConfig<config::SoulLinkConfig>() : nullptr, core::Service::Get<SoulLinkDataManager>(),
            binder.TryGet<dungeon::HeroProgress>()};
}

// Needs the table alone, so it can answer true while the manager or the hero progress is absent
// and Current would test false.
bool GameSoulLink::IsFeatureEnabled() const {
    const auto tables = binder.TryGet<config::ConfigManager>();
    const auto table = tables ? tables->GetConfig<config::SoulLinkConfig>() : nullptr;
    return table && SoulLinkUtils::IsFeatureEnabled(*table);
}

void GameSoulLink::UpdateSoulLinkStatus(userdata::MainCharacterData& hero) {
    if (const Sources sources = Current())
        SoulLinkUtils::UpdateCharacterStatus(hero, *sources.table, *sources.manager, *sources.progress);
}

float GameSoulLink::SoulLinkDropRateBonus(const dungeon::DungeonDataManager& record) {
    const Sources sources = Current();
    if (!sources) return 0.0f;
    const auto account = core::Service::Get<userdata::UserData>();
    // Both id and group must match: an account hero with id 3 in group 1 is not updated for a run
    // hero with id 3 in group 2. The bonus below is still computed then, from what the manager
    // already holds.
    if (userdata::MainCharacterData* hero = account ? account->GetMainCharacterData(record.mainCharacterData.id) : nullptr;
        hero != nullptr && hero->groupId == record.mainCharacterData.groupId)
        SoulLinkUtils::UpdateCharacterStatus(*hero, *sources.table, *sources.manager, *sources.progress);
    return SoulLinkUtils::GetBonus(SoulLinkUtils::BonusType::INCREASE_ITEM_DROP_RATE, *sources.table, *sources.manager);
}

void BindSoulLinks(platform::inject::InjectionBinder& binder) {
    // One object stands behind all three keys, so each of them reaches the same sources.
    const auto soulLinks = std::make_shared<GameSoulLink>(binder);
    binder.Bind<GameSoulLink>().ToValue(soulLinks);
    binder.Bind<CompanionsPort>().ToValue(soulLinks);
    binder.Bind<dungeon::SoulLinkDropRates>().ToValue(soulLinks);
}

}  // namespace features
