#include "ui/main/MainSceneBindings.h"

#include <memory>
#include <utility>

#include "app/ports/StandInMainScenePort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/Metric.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/main/MainSceneScreenSignals.h"
#include "ui/main/MainSceneServices.h"

namespace ui {

namespace {

template <class S>
void BindSignal(platform::inject::InjectionBinder& binder) {
    if (!binder.HasBinding<S>()) binder.Bind<S>().ToSingleton();
}

}  // namespace

std::vector<std::string> BindMainSceneHub(platform::inject::InjectionBinder& binder,
                                          std::function<std::shared_ptr<config::ConfigManager>()> configs,
                                          std::function<userdata::MainCharacterData*()> currentHero) {
    // Held until the function returns, so the bindings below are all made inside this scope.
    const platform::inject::InjectionBinder::CrossContextScope shared(binder);
    BindSignal<OnBuyFirstTopUpPackageSuccessSignal>(binder);
    BindSignal<OnBuyPiggyBankSuccessSignal>(binder);
    BindSignal<BuyUnlockAllCharactersPackageSuccessSignal>(binder);
    BindSignal<BuyFlashSaleOreRuneBundleSuccessSignal>(binder);
    if (binder.HasBinding<MainSceneServices>()) return {};
    std::vector<std::string> standIns;
    std::shared_ptr<app::MainScenePort> port = binder.TryGet<app::MainScenePort>();
    if (!port) {
        // The current-hero function is copied here because the services below need it too; the
        // configs function has no later use and is moved.
        port = std::make_shared<app::StandInMainScenePort>(app::StandInMainScenePort::Sources{
            std::move(configs), currentHero, binder.TryGet<platform::cloud::RemoteConfig>(),
            binder.TryGet<dungeon::HeroProgress>(), binder.TryGet<dungeon::Metric>()});
        binder.Bind<app::MainScenePort>().ToValue(port);
        standIns.push_back("app::MainScenePort");
    }
    binder.Bind<MainSceneServices>().ToValue(
        std::make_shared<MainSceneServices>(MainSceneServices{std::move(port), std::move(currentHero)}));
    return standIns;
}

}  // namespace ui
