/*
 * Fills the binder with what the shell needs: the reward signal and the grants built on it, the
 * level-up record, and one ShellPorts object holding the ports. Bindings that already exist are
 * kept. Optional services are looked up once while the ports are built, so they have to be bound
 * before this runs for the ports to receive them.
 */
#include "app/ports/ShellPorts.h"

#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/ports/StandInLoginValidation.h"
#include "app/ports/StandInMainSceneReads.h"
#include "app/ports/StandInShellPorts.h"
#include "app/rewards/RewardGrantsBySignal.h"
#include "app/standins/StandIns.h"
#include "core/Service.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/RandomRewards.h"
#include "dungeon/ports/RewardGrantsPort.h"
#include "dungeon/ports/WinPlayState.h"
#include "features/tower/HeroTower.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"

namespace app {

std::vector<std::string> BindShellPorts(platform::inject::InjectionBinder& binder, const StandInSources& sources) {
    // A named local, so the scope lasts until the function returns and covers every binding below.
    const platform::inject::InjectionBinder::CrossContextScope shared(binder);
    // Comes before the grants, whose construction gets this signal from the binder.
    if (!binder.HasBinding<AddRewardFromItemInfoSignal>()) binder.Bind<AddRewardFromItemInfoSignal>().ToSingleton();
    if (!binder.HasBinding<dungeon::RewardGrants>())
        binder.Bind<dungeon::RewardGrants>().ToValue(
            std::make_shared<RewardGrantsBySignal>(binder.Get<AddRewardFromItemInfoSignal>()));
    // The start-up's registered record, else one of the ports' own.
    std::shared_ptr<CharacterLevelUpCacheData> levelUps = core::Service::Get<CharacterLevelUpCacheData>();
    if (!levelUps) levelUps = std::make_shared<CharacterLevelUpCacheData>();
    if (!binder.HasBinding<CharacterLevelUpCacheData>()) {
        // Both types are bound to the same object, so a level-up recorded through one is seen
        // through the other.
        binder.Bind<CharacterLevelUpCacheData>().ToValue(levelUps);
        binder.Bind<dungeon::CharacterLevelUpCacheData>().ToValue(levelUps);
    }
    // A repeated call stops here, after the bindings above have been checked and added where
    // absent.
    if (binder.HasBinding<ShellPorts>()) return {};
    const auto rolls = binder.TryGet<dungeon::RandomRewards>();
    const auto unlocks = binder.TryGet<dungeon::FeatureUnlocks>();
    const auto remote = binder.TryGet<platform::cloud::RemoteConfig>();
    auto ports = std::make_shared<ShellPorts>();
    ports->unlocks = std::make_shared<StandInAccountFeatures>(sources.configManager, binder.TryGet<dungeon::HeroProgress>());
    ports->equipment = std::make_shared<StandInEquipmentInventory>(rolls);
    ports->crafting = std::make_shared<StandInCrafting>(rolls, sources.configManager);
    ports->companions = std::make_shared<StandInCompanions>(sources.configManager);
    // Reads the record back from the binder and not from levelUps: if one was bound earlier,
    // levelUps may be a different object and the roster would write where others do not look.
    ports->roster = std::make_shared<StandInHeroRoster>(sources.currentHero, binder.Get<CharacterLevelUpCacheData>());
    ports->arena = std::make_shared<StandInArena>();
    ports->raid = std::make_shared<StandInRaid>(sources.currentHero, unlocks);
    ports->shop = std::make_shared<StandInShop>(sources.configManager);
    ports->events = std::make_shared<StandInLiveEvents>(remote);
    ports->analytics = std::make_shared<StandInAnalytics>(remote, binder.TryGet<dungeon::Metric>());
    ports->tower = std::make_shared<features::HeroTower>(sources.currentHero, sources.configManager, unlocks,
                                                         binder.TryGet<dungeon::HeroProgress>());
    ports->login = std::make_shared<StandInLoginValidation>();
    ports->mainScene = std::make_shared<StandInMainSceneReads>(sources.currentHero);
    // Bound only after every member above is set, so whoever gets ShellPorts finds it filled.
    binder.Bind<ShellPorts>().ToValue(ports);
    return {"app::FeatureUnlocksPort", "app::EquipmentInventoryPort", "app::CraftingPort", "app::CompanionsPort", "app::HeroRosterPort",
            "app::ArenaPort",              "app::RaidPort",     "app::ShopPort",       "app::LiveEventsPort",
            "app::AnalyticsPort",          "app::LoginValidationPort", "app::MainSceneReadsPort"};
}

}  // namespace app
