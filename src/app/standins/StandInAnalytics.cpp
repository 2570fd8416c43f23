/*
 * Answers the UI's analytics port from two shared pointers fixed at construction: remote values
 * are read through the typed remote-config readers, and events go to the metric facade, the hero
 * being turned first into a base, social or shop record where the event wants one. Without a
 * metric, events are dropped and the tracking queries answer false. Binding fills the three
 * dungeon metric ports if nothing holds them, then the UI port. The remote configuration and the
 * facade are looked up while binding runs, so they have to be bound earlier to be used.
 */
#include "app/standins/StandInAnalytics.h"

#include <string>

#include "app/standins/StandInBinding.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "core/Service.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/MarketingMetricManager.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/analytics/social/SocialEvents.h"
#include "userdata/MainCharacterData.h"

namespace app {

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
    // Looked up in the service registry on each call, unlike the two constructor pointers, so a
    // manager registered after this object was built still counts.
    const auto thresholds = core::Service::Get<services::MarketingMetricManager>();
    return thresholds ? thresholds->GetIntParameter(services::MarketingMetricType::LevelUp)
                      : services::MarketingMetricManager::kNever;
}

void StandInAnalytics::SendMarketingLevelUp(userdata::MainCharacterData& hero) {
    // The record is built inside the guard, so the hero is not read at all when there is no
    // metric.
    if (metric) metric->SendMarketingLevelUp(services::BaseData::OfRunningGame(hero));
}

bool StandInAnalytics::IsTrackingSetCharacterName() { return metric && metric->IsTrackingSetCharacterName(); }

void StandInAnalytics::EndTrackSetCharacterName(double now) {
    if (metric) metric->EndTrackSetCharacterName(now);
}

void StandInAnalytics::SendGeneralSetCharacterName(userdata::MainCharacterData& hero, const std::string& name) {
    // The facade takes the hero itself here, not a record built from it as for the social and shop
    // events.
    if (metric) metric->SendGeneralSetCharacterName(hero, name);
}

// The time comes from the caller and passes through unchanged. This class reads no clock, so the
// start and end calls need times from the same one.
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

void StandInAnalytics::SendSocialAskForRateShow(const userdata::MainCharacterData& hero, int32_t dungeonId) {
    if (metric) metric->SendSocialAskForRateShow(services::DefaultSocialData::OfRunningGame(hero), dungeonId);
}

void StandInAnalytics::SendSocialAskForRateRate5Star(const userdata::MainCharacterData& hero, int32_t dungeonId) {
    if (metric) metric->SendSocialAskForRateRate5Star(services::DefaultSocialData::OfRunningGame(hero), dungeonId);
}

void StandInAnalytics::SendSocialAskForRateRateComplete(const userdata::MainCharacterData& hero, int32_t result) {
    // The port carries the vote as a plain integer that is cast by value, so the caller's number
    // has to match an enumerator of VoteResult.
    if (metric)
        metric->SendSocialAskForRateRateComplete(services::DefaultSocialData::OfRunningGame(hero),
                                                 static_cast<services::VoteResult>(result));
}

void StandInAnalytics::StartTrackGeneralScene(dungeon::SceneLocation location, double now) {
    if (metric) metric->StartTrackGeneralScene(location, now);
}

void StandInAnalytics::SendShopClickIconInMainScene(userdata::MainCharacterData& hero, const std::string& name,
                                                    int32_t count) {
    if (metric) metric->SendShopClickIconInMainScene(services::DefaultShopAndIapData::OfRunningGame(hero), name, count);
}

void StandInAnalytics::SendShopAndIapClickHotDeal(userdata::MainCharacterData& hero) {
    if (metric) metric->SendShopAndIapClickHotDeal(services::DefaultShopAndIapData::OfRunningGame(hero));
}

void StandInAnalytics::SendShopAndIapClickFirstTimePurchase(userdata::MainCharacterData& hero) {
    if (metric) metric->SendShopAndIapClickFirstTimePurchase(services::DefaultShopAndIapData::OfRunningGame(hero));
}

void BindStandInAnalytics(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources&) {
    // The facade serves the battle, the tower entry and the raid; the
    // application context binds it.
    if (!binder.HasBinding<dungeon::Metric>())
        binder.Bind<dungeon::Metric>().ToValue(services::BoundMetric(binder)).CrossContext();
    // Each of the three ports is tested on its own, so a metric the application bound to one of
    // them stays while the others are filled. These bindings are not added to the bound list.
    if (!binder.HasBinding<dungeon::TowerEntryMetric>())
        binder.Bind<dungeon::TowerEntryMetric>().ToValue(services::BoundMetric(binder)).CrossContext();
    if (!binder.HasBinding<dungeon::RaidMetric>())
        binder.Bind<dungeon::RaidMetric>().ToValue(services::BoundMetric(binder)).CrossContext();
    BindIfAbsent<ui::AnalyticsPort>(
        binder, bound,
        std::make_shared<StandInAnalytics>(binder.TryGet<platform::cloud::RemoteConfig>(), binder.TryGet<services::Metric>()));
}

}  // namespace app
