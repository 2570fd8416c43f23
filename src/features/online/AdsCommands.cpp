/*
 * Runs the two start-up steps for adverts: one copies the configured hit rate into the
 * rewarded-video controller, the other assembles the interstitial gate and starts the country
 * look-up. Each command takes its collaborators as a Services bundle, filled from the binder or
 * passed in directly, and Execute checks the ones it cannot do without. Account data goes in as
 * functions rather than values, so the gate can be built before the country is known and reads the
 * account when it needs it.
 */
#include "features/online/AdsCommands.h"

#include <chrono>
#include <exception>
#include <utility>

#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/InterstitialAdsConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/online/AdController.h"
#include "features/online/CountryDetection.h"
#include "features/online/InterstitialAds.h"
#include "features/online/InterstitialAdsInstance.h"
#include "helpers/TimeUtils.h"
#include "platform/ads/AdsMediation.h"
#include "platform/http/HttpClient.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

AdjustAdsControllerConfigCommand::AdjustAdsControllerConfigCommand(const platform::inject::InjectionBinder& binder)
    : AdjustAdsControllerConfigCommand(Services{binder.TryGet<config::ConfigManager>(), binder.TryGet<AdController>()}) {}

void AdjustAdsControllerConfigCommand::Execute() {
    try {
        if (!services.controller || !services.configs) return;
        const auto constants = services.configs->GetConfig<config::GameConfigConstant>();
        // Without the constants the controller keeps its present rate, which is 0.3 unless it was
        // adjusted before.
        if (!constants || !constants->config) return;
        services.controller->AdjustIronSourceVideoRewardHitRate(static_cast<float>(constants->config->ironSourceVideoRewardHitRate));
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

namespace {

// Looked up afresh at each call instead of being held, so the functions below follow a replaced
// account and do not keep the old one alive.
std::shared_ptr<userdata::UserData> Account() { return core::Service::Get<userdata::UserData>(); }

}  // namespace

InitInterstitialAdsCommand::InitInterstitialAdsCommand(const platform::inject::InjectionBinder& binder)
    : InitInterstitialAdsCommand(Services{
          binder.TryGet<config::ConfigManager>(),
          binder.TryGet<platform::ads::AdsMediation>(),
          binder.TryGet<AdController>(),
          binder.TryGet<InterstitialAdsInstance>(),
          [] {
              const auto account = Account();
              return account ? account->interstitialData.countryCode : std::string();
          },
          [] {
              const auto account = Account();
              return account && !account->validPurchasedProducts.empty();
          },
          [configs = binder.TryGet<config::ConfigManager>()] {
              const auto account = Account();
              // The hero pointer belongs to the account, so the local account pointer has to stay
              // in scope until the level is computed. Without an account, a current hero or the
              // hero table the level counts as 0.
              const userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
              const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
              return hero && heroes ? config::SkillDataUtils::GetCharacterLevel(*hero, *heroes) : 0;
          },
          [] { return static_cast<int64_t>(helpers::TimeUtils::CurrentTimeInSecond()); },
          static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
          binder.TryGet<platform::http::HttpClient>(),
          CountryDetection::ServiceBase(core::Service::Get<platform::Settings>().get()),
          []() -> userdata::InterstitialData* {
              const auto account = Account();
              // The address points into the account, and this function's hold on the account ends
              // at the return. A caller should use it at once and ask again after any wait.
              return account ? &account->interstitialData : nullptr;
          }}) {}

void InitInterstitialAdsCommand::Execute() {
    try {
        // Just these two are required. A missing controller gives an empty application key below,
        // and a missing mediation is passed on to the source as null.
        if (!services.instance || !services.configs) return;
        const auto table = services.configs->GetConfig<config::InterstitialAdsConfig>();
        if (!table) {
            core::DLog::LogError("No interstitial table: no interstitial is shown");
            return;
        }
        const config::InterstitialAdsConfigStructure& config = table->config;
        auto source = std::make_shared<IronSrcSource>(services.mediation);
        source->Init(services.controller ? services.controller->IronSourceAppKey() : std::string());
        auto gate = std::make_shared<InterstitialAds>(source);
        source->LoadInterstitial();
        gate->AddRequirement(std::make_unique<CooldownRequirement>(config.cooldown, services.nowSeconds));
        gate->AddRequirement(
            std::make_unique<CountryRequirement>(services.countryCode, config.countryBlackList, config.countryWhiteList));
        gate->AddRequirement(std::make_unique<IapRequirement>(services.hasBought));
        // The seed is fixed when the command is built: the binder constructor takes the low 32
        // bits of the steady clock's count, so it varies between runs.
        gate->AddRequirement(std::make_unique<RateRequirement>(static_cast<float>(config.rate), services.rateSeed));
        gate->AddRequirement(std::make_unique<UserLevelRequirement>(config.levelRange, services.heroLevel));
        // Published after the last requirement is added, so nobody can get a gate that lacks some
        // of its checks. An exception before this line leaves the instance as it was.
        services.instance->Set(std::move(gate));
        // Started last: a failure here is logged by the catch, but the gate is already in place.
        // Its country check reads the code through a function, so an answer that arrives later
        // still counts.
        CountryDetection::Start(services.http, services.geolocationBase, services.countryRecord);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace features
