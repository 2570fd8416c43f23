/*
 * Makes the local advertising network from the settings, wraps a network in a started
 * rewarded-video controller, and binds both. The settings may be null: readiness then follows the
 * build configuration, the script is empty and the application key is an empty text.
 */
#include "app/ads/LocalAds.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/assets/BuildConfigTool.h"
#include "app/assets/ToolAssetData.h"
#include "core/DLog.h"
#include "features/online/AdController.h"
#include "platform/Error.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"

namespace app {

std::shared_ptr<platform::ads::LocalAdsMediation> OpenLocalAds(const platform::Settings* settings,
                                                               platform::ads::LocalAdsMediation::Presenter presenter) {
    using platform::ads::LocalAdsMediation;
    const std::optional<bool> readySetting =
        settings ? settings->Switch(LocalAdsMediation::kReadySetting) : std::nullopt;
    // The setting is copied in once, but the build configuration is looked up at each call, so a
    // configuration asset loaded later still counts. An explicit false wins over a developer
    // build; with neither setting nor asset the answer is false.
    auto ready = [readySetting] {
        if (readySetting) return *readySetting;
        return ToolAssetData::BuildConfigTool && ToolAssetData::BuildConfigTool->isBuildDev;
    };
    std::vector<platform::ads::LocalShowOutcome> script;
    if (const auto text = settings ? settings->Text(LocalAdsMediation::kScriptSetting) : std::nullopt) {
        try {
            // When parsing throws, the assignment does not happen and the script stays empty.
            script = LocalAdsMediation::ParseScript(*text);
        } catch (const platform::Error& error) {
            core::DLog::LogError(error.what());
        }
    }
    return std::make_shared<LocalAdsMediation>(std::move(ready), std::move(script), std::move(presenter));
}

std::shared_ptr<features::AdController> StartAdController(std::shared_ptr<platform::ads::AdsMediation> network,
                                                          const std::string& appKey) {
    auto controller = std::make_shared<features::AdController>(
        std::vector<std::shared_ptr<features::IAdsService>>{
            std::make_shared<features::IronSourceAdsService>(std::move(network), appKey),
            std::make_shared<features::StubAdsService>("", "")},
        appKey);
    controller->Start();
    return controller;
}

void BindAds(platform::inject::InjectionBinder& binder, const platform::Settings* settings) {
    // The network is bound first because the controller below is built from whichever network the
    // binder then holds. An existing binding of either type is kept, and no second controller is
    // started over a bound one.
    if (!binder.HasBinding<platform::ads::AdsMediation>())
        binder.Bind<platform::ads::AdsMediation>().ToValue(std::static_pointer_cast<platform::ads::AdsMediation>(OpenLocalAds(settings, {})));
    if (!binder.HasBinding<features::AdController>())
        binder.Bind<features::AdController>().ToValue(StartAdController(
            binder.Get<platform::ads::AdsMediation>(), settings ? settings->Text(kAdsAppKeySetting).value_or("") : ""));
}

}  // namespace app
