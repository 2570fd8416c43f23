#include "app/standins/StandIns.h"

#include <fmt/format.h>

#include <functional>
#include <memory>

#include "app/assets/BuildConfigTool.h"
#include "app/assets/ToolAssetData.h"
#include "app/ports/ShellPorts.h"
#include "app/standins/StandInEquipmentDrops.h"
#include "app/standins/StandInEquipmentGenerator.h"
#include "app/standins/StandInHeroAccount.h"
#include "app/standins/StandInMainScene.h"
#include "app/standins/StandInQuestMetrics.h"
#include "app/standins/StandInRandomRewards.h"
#include "app/standins/StandInServices.h"
#include "app/standins/StandInWinServices.h"
#include "core/DLog.h"
#include "core/signals/Signal.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "platform/ads/AdsMediation.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/TypeName.h"
#include "ui/notices/NotBuilt.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {

namespace {

// Every dispatch of the bound signal reaches the stand-in's listeners too.
template <class StandIn, class... Args>
void ForwardDispatches(core::Signal<Args...>& boundSignal, std::shared_ptr<StandIn> standIn) {
    boundSignal.AddListener([standIn = std::move(standIn)](Args... args) { standIn->Dispatch(args...); });
}

// A port already bound is left alone, but a signal the application binds to
// commands (not built yet where a stand-in is still needed) also reaches
// the stand-in's listeners.
template <class Port, class StandIn>
void BindIfUnbound(platform::inject::InjectionBinder& binder, std::vector<std::string>& bound,
                   std::shared_ptr<StandIn> standIn) {
    if (const auto boundPort = binder.TryGet<Port>()) {
        if constexpr (requires { boundPort->BoundCommands(); }) {
            if (!boundPort->BoundCommands().Empty()) {
                ForwardDispatches(*boundPort, std::shared_ptr<Port>(std::move(standIn)));
                bound.push_back(platform::inject::TypeName<Port>());
            }
        }
        return;
    }
    binder.Bind<Port>().ToValue(std::move(standIn));
    bound.push_back(platform::inject::TypeName<Port>());
}

// A port the application binds to its own commands is left alone; without
// one the stand-in is bound.
template <class Port, class StandIn>
void BindIfAbsent(platform::inject::InjectionBinder& binder, std::vector<std::string>& bound,
                  std::shared_ptr<StandIn> standIn) {
    if (binder.HasBinding<Port>()) return;
    binder.Bind<Port>().ToValue(std::move(standIn));
    bound.push_back(platform::inject::TypeName<Port>());
}

// A screen the game does not have yet (the main scene's hub and feature
// screens): the request is logged, the player is told the screen is coming,
// and nothing opens. The binder holds the stand-in, so it outlives it.
template <class Signal>
std::shared_ptr<Signal> LoggedRequest(const platform::inject::InjectionBinder& binder, const char* screen) {
    auto signal = std::make_shared<Signal>();
    signal->AddListener([&binder, screen](const auto&...) {
        core::DLog::Log(fmt::format("The {0} is not in the game yet", screen));
        ui::ShowComingSoon(&binder);
    });
    return signal;
}

// The current hero's world-map record, made empty on first use as a new
// hero's is; the sources' record without a current hero.
std::function<userdata::WorldMapData*()> WorldMapOfCurrentHero(const StandInSources& sources) {
    return [currentHero = sources.currentHero, worldMap = sources.worldMap]() -> userdata::WorldMapData* {
        userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
        if (hero == nullptr) return worldMap ? worldMap() : nullptr;
        if (hero->GetWorldMapData() == nullptr) hero->SetWorldMapData(std::make_unique<userdata::WorldMapData>());
        return hero->GetWorldMapData();
    };
}

// What a win books through: the play state's marks, features, piggy banks, live events, the
// campaign and rolled rewards.
void BindWinStandIns(platform::inject::InjectionBinder& binder, std::vector<std::string>& bound,
                     const StandInSources& sources) {
    BindIfUnbound<dungeon::WinPlayState>(binder, bound, std::make_shared<StandInWinPlayState>());
    // The binder holds the unlocks, so it outlives them; the tower's port
    // is bound after them.
    auto checkUnlockTower = [&binder] {
        if (const auto ports = binder.TryGet<ShellPorts>(); ports && ports->tower) ports->tower->CheckUnlockTower();
    };
    BindIfUnbound<dungeon::FeatureUnlocks>(binder, bound,
                                           std::make_shared<StandInFeatureUnlocks>(sources.currentHero, checkUnlockTower));
    BindIfUnbound<dungeon::PiggyBankConfig>(binder, bound, std::make_shared<StandInPiggyBankConfig>());
    BindIfUnbound<dungeon::SeasonalEvents>(binder, bound, std::make_shared<StandInSeasonalEvents>());
    BindIfUnbound<dungeon::CampaignLogic>(binder, bound, std::make_shared<StandInCampaignLogic>("Campaign"));
    BindIfUnbound<dungeon::DungeonCompleteListener>(
        binder, bound,
        std::make_shared<StandInDungeonCompleteListener>(binder.TryGet<dungeon::AchievementLogic>(),
                                                         binder.TryGet<dungeon::CampaignLogic>(),
                                                         WorldMapOfCurrentHero(sources), sources.configManager));
    BindIfUnbound<dungeon::RandomRewards>(binder, bound, std::make_shared<StandInRandomRewards>(sources.configManager));
}

}  // namespace

std::vector<std::string> BindStandIns(platform::inject::InjectionBinder& binder, const StandInSources& sources) {
    std::vector<std::string> bound;
    BindIfUnbound<dungeon::Metric>(binder, bound, std::make_shared<StandInMetric>());
    BindIfUnbound<dungeon::TutorialManager>(binder, bound, std::make_shared<StandInTutorialManager>());
    BindIfUnbound<dungeon::CosmeticWeaponPrefabLoadingOperation>(
        binder, bound, std::make_shared<StandInCosmeticWeaponPrefabLoadingOperation>());
    BindIfUnbound<dungeon::AddWingToCharacterModelAction>(binder, bound,
                                                          std::make_shared<StandInAddWingToCharacterModelAction>());
    BindIfUnbound<dungeon::HeroProgress>(binder, bound, std::make_shared<StandInHeroProgress>(sources.configManager));
    BindIfUnbound<dungeon::HeroEquipmentDresser>(binder, bound, std::make_shared<StandInHeroEquipmentDresser>());
    BindIfUnbound<dungeon::DailyChallengePoolCounts>(binder, bound, std::make_shared<StandInDailyChallengePoolCounts>());
    BindIfUnbound<dungeon::DoubleExpBuff>(binder, bound, std::make_shared<StandInDoubleExpBuff>());
    BindIfUnbound<dungeon::DungeonEquipmentDrops>(binder, bound,
                                                  std::make_shared<StandInEquipmentDrops>(sources.configManager));
    BindIfAbsent<dungeon::ShowWorldmapPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowWorldmapPopupSignal>(binder, "world map"));
    BindIfAbsent<dungeon::ShowNodeInfoPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowNodeInfoPopupSignal>(binder, "node popup"));
    BindIfUnbound<dungeon::ShowSkillTreePopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowSkillTreePopupSignal>(binder, "skill tree"));
    BindIfUnbound<dungeon::ShowEquipmentPopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowEquipmentPopupSignal>(binder, "equipment screen"));
    BindIfUnbound<dungeon::ShowMasteryPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowMasteryPopupSignal>(binder, "mastery screen"));
    BindIfUnbound<dungeon::ShowShopPopupSignal>(binder, bound, LoggedRequest<dungeon::ShowShopPopupSignal>(binder, "shop"));
    BindIfUnbound<dungeon::ShowFirstTimePurchasePopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowFirstTimePurchasePopupSignal>(binder, "first-time purchase offer"));
    BindIfAbsent<dungeon::ShowDungeonDeathPenaltyPopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowDungeonDeathPenaltyPopupSignal>(binder, "death penalty notice"));
    BindIfUnbound<dungeon::LoadCharacerSelectionScreenSignal>(
        binder, bound, LoggedRequest<dungeon::LoadCharacerSelectionScreenSignal>(binder, "hero selection"));
    BindIfUnbound<dungeon::ShowCosmeticGalleryPopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowCosmeticGalleryPopupSignal>(binder, "cosmetic gallery"));
    BindIfUnbound<dungeon::ShowSkillManagerPopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowSkillManagerPopupSignal>(binder, "skill manager"));
    BindIfUnbound<dungeon::AchievementLogic>(binder, bound, std::make_shared<StandInAchievementLogic>("Achievements"));
    BindIfUnbound<dungeon::DailyQuestLogic>(binder, bound, std::make_shared<StandInDailyQuestLogic>("Daily quests"));
    BindIfUnbound<dungeon::HeroInventory>(
        binder, bound, std::make_shared<StandInHeroInventory>(sources.currentHero, sources.configManager));
    // The binder holds the stand-in, so it outlives it.
    auto showTooltip = [&binder](std::string message) {
        if (const auto tooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>())
            tooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(message)});
    };
    // The advertising network of this machine: a developer build's videos
    // are watched at once, other builds have none.
    if (!binder.HasBinding<platform::ads::AdsMediation>())
        binder.Bind<platform::ads::AdsMediation>().ToValue(std::make_shared<platform::ads::LocalAdsMediation>(
            [] { return ToolAssetData::BuildConfigTool && ToolAssetData::BuildConfigTool->isBuildDev; }));
    auto ads = [&binder] { return binder.TryGet<platform::ads::AdsMediation>(); };
    BindIfUnbound<dungeon::VideoPointPurchases>(
        binder, bound,
        std::make_shared<StandInVideoPointPurchases>(sources.currentHero, std::move(showTooltip), std::move(ads)));
    BindIfUnbound<dungeon::EquipmentGenerator>(binder, bound, std::make_shared<StandInEquipmentGenerator>());
    BindWinStandIns(binder, bound, sources);
    return bound;
}

}  // namespace app
