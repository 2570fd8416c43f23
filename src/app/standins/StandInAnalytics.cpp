#include "app/standins/StandInAnalytics.h"

#include <fmt/format.h>

#include <string>

#include "app/standins/StandInBinding.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "userdata/MainCharacterData.h"

namespace app {

void StandInMetric::StartTrackEnterDungeonMode(double currentTime) {
    tracking = true;
    startTime = currentTime;
}

void StandInMetric::EndTrackEnterDungeonMode(double currentTime) {
    tracking = false;
    endTime = currentTime;
}

void StandInMetric::SendEnterDungeonMode() { Send(fmt::format("General.EnterDungeonMode {0:.3f}", endTime - startTime)); }

void StandInMetric::SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData,
                                           const std::string& heroName) {
    Send(fmt::format("Shop.TestHero {0} by hero {1}_{2}", heroName, shopData.heroGroupId, shopData.heroSubId));
}

void StandInMetric::SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                                  float currentHp, float maxHp) {
    Send(fmt::format("PlayerProgression.UseHpPotionInDungeonMode hero {0}_{1} node {2} map {3} hp {4}/{5}",
                     data.heroGroupId, data.heroSubId, data.nodeId, data.mapId, currentHp, maxHp));
}

void StandInMetric::SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) {
    Send(fmt::format("progress_end_match {0} {1} at {2:.3f}", helpers::EnumToString(battleMode),
                     isLose ? "lost" : "won", currentTime));
}

void StandInMetric::SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) {
    Send(fmt::format("PlayerProgression.LevelUp hero {0}_{1} node {2} map {3} exp {4}", data.heroGroupId,
                     data.heroSubId, data.nodeId, data.mapId, exp));
}

void StandInMetric::SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) {
    Send(fmt::format("PlayerProgression.WinInTowerMode {0} star {1} at {2:.3f}", isFirstWin ? "first" : "again", star,
                     currentTime));
}

void StandInMetric::EndTrackPlayerProgressionDieInDungeonMode(double currentTime) {
    trackingDeath = false;
    deathTrackEnd = currentTime;
}

void StandInMetric::SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) {
    Send(fmt::format("PlayerProgression.DieInDungeonMode after {0:.3f} by {1}", deathTrackEnd - deathTrackStart,
                     lastAttacker));
}

void StandInMetric::SendPlayerProgressionDieInTowerMode(double currentTime, const std::string& lastAttacker) {
    Send(fmt::format("PlayerProgression.DieInTowerMode at {0:.3f} by {1}", currentTime, lastAttacker));
}

void StandInMetric::SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) {
    Send(fmt::format("PlayerProgression.RessurectInDungeonMode hero {0}_{1} node {2} map {3}", data.heroGroupId,
                     data.heroSubId, data.nodeId, data.mapId));
}

void StandInMetric::StartTrackPlayerProgressionDieInDungeonMode(double currentTime) {
    trackingDeath = true;
    deathTrackStart = currentTime;
}

void StandInMetric::StartTrackPlayerProgressionLoseDungeonMode(double currentTime) {
    trackingLoss = true;
    lossTrackStart = currentTime;
}

void StandInMetric::SendPlayerProgressionLoseDungeonMode(double currentTime, const std::string& reason,
                                                         int32_t tryCount) {
    trackingLoss = false;
    Send(fmt::format("PlayerProgression.LoseDungeonMode after {0:.3f} reason '{1}' try {2}",
                     currentTime - lossTrackStart, reason, tryCount));
}

void StandInMetric::SendPlayerProgressionLoseTowerMode(double currentTime, const std::string& reason,
                                                       int32_t tryCount) {
    Send(fmt::format("PlayerProgression.LoseTowerMode at {0:.3f} reason '{1}' try {2}", currentTime, reason, tryCount));
}

void StandInMetric::SendPlayerProgressionUnlockDungeonNode(const dungeon::DefaultPlayerProgressionData& data) {
    // As the world map's own analytics word it.
    Send(fmt::format("PlayerProgression.UnlockDungeonNode node {0}", data.nodeId));
}

void StandInMetric::SendCoreLoopSoulIn(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.SoulIn {0} from '{1}'", quantity, source));
}

void StandInMetric::SendCoreLoopSoulOut(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.SoulOut {0} to '{1}'", quantity, source));
}

void StandInMetric::SendCoreLoopCrystalIn(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.CrystalIn {0} from '{1}'", quantity, source));
}

void StandInMetric::SendCoreLoopCrystalOut(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.CrystalOut {0} to '{1}'", quantity, source));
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

namespace {

void LogEvent(const std::string& event) { core::DLog::Log("Analytics: " + event); }

}  // namespace

void StandInTowerEntryMetric::SendPlayerProgressionEnterTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                                  const dungeon::TowerEntryBoosts&,
                                                                  const dungeon::AncientEquipmentMetric&,
                                                                  const dungeon::AncientEquipmentMetric&,
                                                                  const std::string& floor, const std::string& highest) {
    LogEvent(fmt::format("EnterTowerMode floor {0} (dungeon {1}), highest {2}", floor, data.floorId, highest));
}

void StandInTowerEntryMetric::StartTrackPlayerProgressionWinInTowerMode(double now,
                                                                        const dungeon::TowerPlayerProgressionData&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        const std::string& floor, const std::string&) {
    LogEvent(fmt::format("StartTrackWinInTowerMode floor {0} at {1:.2f}", floor, now));
}

void StandInTowerEntryMetric::StartTrackPlayerProgressionDieInTowerMode(const dungeon::TowerPlayerProgressionData&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        const dungeon::AncientEquipmentMetric&,
                                                                        double now, const std::string& floor,
                                                                        const std::string&) {
    LogEvent(fmt::format("StartTrackDieInTowerMode floor {0} at {1:.2f}", floor, now));
}

void StandInTowerEntryMetric::StartTrackPlayerProgressionLoseTowerMode(const dungeon::TowerPlayerProgressionData&,
                                                                       const dungeon::AncientEquipmentMetric&,
                                                                       const dungeon::AncientEquipmentMetric&,
                                                                       const std::string& losingReason, double now,
                                                                       const std::string& floor, const std::string&) {
    LogEvent(fmt::format("StartTrackLoseTowerMode floor {0} at {1:.2f}, reason {2}", floor, now, losingReason));
}

void StandInTowerEntryMetric::SendPlayerProgressionStartMatch(const dungeon::TowerPlayerProgressionData&,
                                                              config::BattleMode, const std::string&, int32_t) {
    LogEvent("StartMatch BloodyTower");
}

void StandInTowerEntryMetric::StartTrackPlayerProgressionEndMatch(const dungeon::TowerPlayerProgressionData&,
                                                                  config::BattleMode, const std::string&, int32_t,
                                                                  double now) {
    LogEvent(fmt::format("StartTrackEndMatch BloodyTower at {0:.2f}", now));
}

void StandInTowerEntryMetric::SendAncientEnterPvE(int32_t heroGroupId, int32_t heroSubId,
                                                  const dungeon::AncientEquipmentMetric& ancient1,
                                                  const dungeon::AncientEquipmentMetric& ancient2) {
    LogEvent(fmt::format("AncientEnterPvE hero {0}_{1}, relics {2} and {3}", heroGroupId, heroSubId, ancient1.skillId,
                         ancient2.skillId));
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
    BindIfAbsent<dungeon::TowerEntryMetric>(binder, bound, std::make_shared<StandInTowerEntryMetric>());
    BindIfAbsent<ui::AnalyticsPort>(
        binder, bound,
        std::make_shared<StandInAnalytics>(binder.TryGet<platform::cloud::RemoteConfig>(), binder.TryGet<services::Metric>()));
}

}  // namespace app
