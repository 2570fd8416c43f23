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
#include "services/analytics/social/SocialEvents.h"
#include "userdata/MainCharacterData.h"

namespace app {

void StandInMetric::SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData,
                                           const std::string& heroName) {
    Send(fmt::format("Shop.TestHero {0} by hero {1}_{2}", heroName, shopData.heroGroupId, shopData.heroSubId));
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

void StandInAnalytics::SendSocialAskForRateShow(const userdata::MainCharacterData& hero, int32_t dungeonId) {
    if (metric) metric->SendSocialAskForRateShow(services::DefaultSocialData::OfRunningGame(hero), dungeonId);
}

void StandInAnalytics::SendSocialAskForRateRate5Star(const userdata::MainCharacterData& hero, int32_t dungeonId) {
    if (metric) metric->SendSocialAskForRateRate5Star(services::DefaultSocialData::OfRunningGame(hero), dungeonId);
}

void StandInAnalytics::SendSocialAskForRateRateComplete(const userdata::MainCharacterData& hero, int32_t result) {
    if (metric)
        metric->SendSocialAskForRateRateComplete(services::DefaultSocialData::OfRunningGame(hero),
                                                 static_cast<services::VoteResult>(result));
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
    // The facade serves the tower entry and the raid; the application
    // context binds it.
    if (!binder.HasBinding<dungeon::TowerEntryMetric>())
        binder.Bind<dungeon::TowerEntryMetric>().ToValue(services::BoundMetric(binder)).CrossContext();
    if (!binder.HasBinding<dungeon::RaidMetric>())
        binder.Bind<dungeon::RaidMetric>().ToValue(services::BoundMetric(binder)).CrossContext();
    BindIfAbsent<ui::AnalyticsPort>(
        binder, bound,
        std::make_shared<StandInAnalytics>(binder.TryGet<platform::cloud::RemoteConfig>(), binder.TryGet<services::Metric>()));
}

}  // namespace app
