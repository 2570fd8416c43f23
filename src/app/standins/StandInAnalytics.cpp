#include "app/standins/StandInAnalytics.h"

#include <fmt/format.h>

#include <string>

#include "app/standins/StandInBinding.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "core/Service.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/MarketingMetricManager.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace app {

void StandInMetric::SendAncientEnterPvE(int32_t heroGroupId, int32_t heroSubId,
                                        const dungeon::AncientEquipmentMetric& ancient1,
                                        const dungeon::AncientEquipmentMetric& ancient2) {
    Send(fmt::format("Ancient.EnterPve hero {0}_{1} ancient {2} '{3}' {4}, ancient {5} '{6}' {7}", heroGroupId, heroSubId,
                     ancient1.index, ancient1.visualName, ancient1.skillId, ancient2.index, ancient2.visualName,
                     ancient2.skillId));
}

void StandInMetric::SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData,
                                           const std::string& heroName) {
    Send(fmt::format("Shop.TestHero {0} by hero {1}_{2}", heroName, shopData.heroGroupId, shopData.heroSubId));
}

void StandInMetric::SendCoreloopUpgradeItem(const userdata::MainCharacterData&, const std::string& itemType,
                                            const std::string& rarity, int32_t currentEnhanceLevel, int32_t visualId,
                                            int32_t enhancePrice) {
    Send(fmt::format("Coreloop.UpgradeItem {0} {1} level {2} visual {3} for {4}", itemType, rarity,
                     currentEnhanceLevel, visualId, enhancePrice));
}

void StandInMetric::SendCoreLoopUpgradePet(const userdata::MainCharacterData&, const std::string& petName,
                                           const std::string& petRarity, int32_t currentEnhanceLevel) {
    Send(fmt::format("Coreloop.UpgradePet {0} {1} level {2}", petName, petRarity, currentEnhanceLevel));
}

void StandInMetric::SendCoreLoopAwakenPet(const userdata::MainCharacterData&, const std::string& petName,
                                          const std::string& petRarity) {
    Send(fmt::format("Coreloop.AwakenPet {0} {1}", petName, petRarity));
}

void StandInMetric::SendCoreloopExpandInventoryCapacity(const userdata::MainCharacterData&, int32_t quantity,
                                                        int32_t cost, const std::string& currency) {
    Send(fmt::format("Coreloop.ExpandInventoryCapacity {0} for {1} {2}", quantity, cost, currency));
}

void StandInMetric::SendCoreloopSellItem(const userdata::MainCharacterData&, const std::string& itemType,
                                         const std::string& rarity, int32_t price) {
    Send(fmt::format("Coreloop.SellItem {0} {1} for {2}", itemType, rarity, price));
}

void StandInMetric::SendCoreloopInvestSkillPoint(const userdata::MainCharacterData&, int32_t pointsNotBought,
                                                 int32_t pointsBought, const std::string& skillId,
                                                 const std::string& runeId) {
    Send(fmt::format("Coreloop.InvestSkillPoint {0} {1} ({2} earned, {3} bought)", skillId, runeId, pointsNotBought,
                     pointsBought));
}

void StandInMetric::SendCoreloopUninvestSkillPoint(const userdata::MainCharacterData&, int32_t pointsNotBought,
                                                   int32_t pointsBought, const std::string& skillId,
                                                   const std::string& runeId) {
    Send(fmt::format("Coreloop.UninvestSkillPoint {0} {1} ({2} earned, {3} bought)", skillId, runeId,
                     pointsNotBought, pointsBought));
}

void StandInMetric::SendCoreloopPurchaseSkillPoint(const userdata::MainCharacterData&, int32_t pointsNotBought,
                                                   int32_t pointsBought, int32_t pointsAsked) {
    Send(fmt::format("Coreloop.PurchaseSkillPoint {0} asked ({1} earned, {2} bought)", pointsAsked, pointsNotBought,
                     pointsBought));
}

void StandInMetric::SendCoreLoopSellPet(const userdata::MainCharacterData&, const std::string& petName,
                                        const std::string& petRarity) {
    Send(fmt::format("Coreloop.SellPet {0} {1}", petName, petRarity));
}

void StandInMetric::Send(std::string event) {
    core::DLog::Log("Analytics: " + event);
    sent.push_back(std::move(event));
}

bool StandInAnalytics::GetBool(const std::string& key) {
    return config::FirebaseRemoteConfigUtils::GetBool(remote.get(), key);
}

std::string StandInAnalytics::GetString(const std::string& key) {
    return config::FirebaseRemoteConfigUtils::GetString(remote.get(), key);
}

int32_t StandInAnalytics::GetInt(const std::string& key) {
    return config::FirebaseRemoteConfigUtils::GetInt(remote.get(), key);
}

int32_t StandInAnalytics::GetMarketingLevelUpLevel() {
    const auto thresholds = core::Service::Get<services::MarketingMetricManager>();
    return thresholds ? thresholds->GetIntParameter(services::MarketingMetricType::LevelUp)
                      : services::MarketingMetricManager::kNever;
}

void StandInAnalytics::SendMarketingLevelUp(userdata::MainCharacterData& hero) {
    if (metric) metric->SendMarketingLevelUp(services::BaseData::OfRunningGame(hero));
}

bool StandInAnalytics::IsTrackingSetCharacterName() { return metric && metric->IsTrackingSetCharacterName(); }

void StandInAnalytics::EndTrackSetCharacterName(double now) {
    if (metric) metric->EndTrackSetCharacterName(now);
}

void StandInAnalytics::SendGeneralSetCharacterName(userdata::MainCharacterData& hero, const std::string& name) {
    if (metric) metric->SendGeneralSetCharacterName(hero, name);
}

void StandInAnalytics::StartTrackSetCharacterName(double now) {
    if (metric) metric->StartTrackSetCharacterName(now);
}

bool StandInAnalytics::IsTrackingOfEnterMainScene() { return metric && metric->IsTrackingOfEnterMainScene(); }

void StandInAnalytics::EndTrackEnterMainScene(double now) {
    if (metric) metric->EndTrackEnterMainScene(now);
}

void StandInAnalytics::SendEnterMainScene() {
    if (metric) metric->SendEnterMainScene();
}

void StandInAnalytics::SendGeneralScene(dungeon::SceneLocation location, double now) {
    if (metric) metric->SendGeneralScene(location, now);
}

void StandInAnalytics::StartTrackGeneralScene(dungeon::SceneLocation location, double now) {
    if (metric) metric->StartTrackGeneralScene(location, now);
}

void StandInAnalytics::SendShopClickIconInMainScene(userdata::MainCharacterData&, const std::string& name,
                                                    int32_t count) {
    Send(fmt::format("shop_click_icon {0} {1}", name, count));
}

void StandInAnalytics::Send(std::string event) {
    core::DLog::Log(fmt::format("Analytics: {0}", event));
    sent.push_back(std::move(event));
}

void BindStandInAnalytics(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    BindIfUnbound<dungeon::Metric>(binder, bound, std::make_shared<StandInMetric>());
    // The facade serves the tower entry; the application context binds it.
    if (!binder.HasBinding<dungeon::TowerEntryMetric>())
        binder.Bind<dungeon::TowerEntryMetric>().ToValue(services::BoundMetric(binder)).CrossContext();
    BindIfAbsent<ui::AnalyticsPort>(
        binder, bound,
        std::make_shared<StandInAnalytics>(binder.TryGet<platform::cloud::RemoteConfig>(), binder.TryGet<services::Metric>()));
}

}  // namespace app
