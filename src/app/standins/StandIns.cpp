#include "app/standins/StandIns.h"

#include <fmt/format.h>

#include <memory>

#include "app/standins/StandInEquipmentDrops.h"
#include "app/standins/StandInGameStaticData.h"
#include "app/standins/StandInHeroAccount.h"
#include "app/standins/StandInQuestMetrics.h"
#include "app/standins/StandInSceneLoader.h"
#include "app/standins/StandInServices.h"
#include "app/standins/StandInWinExits.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/TypeName.h"

namespace app {

namespace {

template <class Port, class StandIn>
void BindIfUnbound(platform::inject::InjectionBinder& binder, std::vector<std::string>& bound,
                   std::shared_ptr<StandIn> standIn) {
    if (binder.HasBinding<Port>()) return;
    binder.Bind<Port>().ToValue(std::move(standIn));
    bound.push_back(platform::inject::TypeName<Port>());
}

// A screen the game does not have yet (the main scene's hub and feature
// screens): the request is logged and nothing opens.
template <class Signal>
std::shared_ptr<Signal> LoggedRequest(const char* screen) {
    auto signal = std::make_shared<Signal>();
    signal->AddListener([screen](const auto&...) {
        core::DLog::Log(fmt::format("The {0} is not in the game yet", screen));
    });
    return signal;
}

}  // namespace

std::vector<std::string> BindStandIns(platform::inject::InjectionBinder& binder, const StandInSources& sources) {
    std::vector<std::string> bound;
    auto sceneLoader = std::make_shared<StandInSceneLoader>(sources.sounds, sources.time);
    const std::weak_ptr<StandInSceneLoader> loading = sceneLoader;
    BindIfUnbound<dungeon::SceneLoader>(binder, bound, sceneLoader);
    BindIfUnbound<dungeon::GameStaticData>(
        binder, bound, std::make_shared<StandInGameStaticData>(sources.configManager, [loading] {
            const auto loader = loading.lock();
            return loader && loader->IsLoading();
        }));
    BindIfUnbound<dungeon::Metric>(binder, bound, std::make_shared<StandInMetric>());
    BindIfUnbound<dungeon::TutorialManager>(binder, bound, std::make_shared<StandInTutorialManager>());
    BindIfUnbound<dungeon::WorldMapProgress>(
        binder, bound, std::make_shared<StandInWorldMapProgress>(sources.worldMap, sources.configManager));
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
    BindIfUnbound<dungeon::ShowWorldmapPopupSignal>(binder, bound, WorldMapAsMainScene(binder));
    BindIfUnbound<dungeon::ShowNodeInfoPopupSignal>(
        binder, bound, NodeBattleStart(binder, sources.configManager, sources.currentHero));
    BindIfUnbound<dungeon::CheckAndLoadMainSceneSignal>(binder, bound, MainSceneLoad(binder));
    BindIfUnbound<dungeon::ShowMainScenePopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowMainScenePopupSignal>("main scene's hub"));
    BindIfUnbound<dungeon::ShowSkillTreePopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowSkillTreePopupSignal>("skill tree"));
    BindIfUnbound<dungeon::ShowEquipmentPopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowEquipmentPopupSignal>("equipment screen"));
    BindIfUnbound<dungeon::ShowMasteryPopupSignal>(binder, bound,
                                                   LoggedRequest<dungeon::ShowMasteryPopupSignal>("mastery screen"));
    BindIfUnbound<dungeon::AchievementLogic>(binder, bound, std::make_shared<StandInAchievementLogic>("Achievements"));
    BindIfUnbound<dungeon::DailyQuestLogic>(binder, bound, std::make_shared<StandInDailyQuestLogic>("Daily quests"));
    BindIfUnbound<dungeon::HeroInventory>(
        binder, bound, std::make_shared<StandInHeroInventory>(sources.currentHero, sources.configManager));
    // The binder holds the stand-in, so it outlives it.
    auto showTooltip = [&binder](std::string message) {
        if (const auto tooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>())
            tooltip->Dispatch(dungeon::ShowTooltipParameter{std::move(message)});
    };
    BindIfUnbound<dungeon::VideoPointPurchases>(
        binder, bound, std::make_shared<StandInVideoPointPurchases>(sources.currentHero, std::move(showTooltip)));
    BindIfUnbound<dungeon::RewardGrants>(binder, bound, std::make_shared<StandInRewardGrants>(sources.currentHero));
    return bound;
}

}  // namespace app
