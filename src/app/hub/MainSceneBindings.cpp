#include "app/hub/MainSceneBindings.h"

#include <memory>
#include <utility>

#include "app/hub/MainSceneServices.h"
#include "app/ports/ShellPorts.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace ui {

namespace {

template <class S>
void BindSignal(platform::inject::InjectionBinder& binder) {
    if (!binder.HasBinding<S>()) binder.Bind<S>().ToSingleton();
}

}  // namespace

void BindMainSceneHub(platform::inject::InjectionBinder& binder,
                      std::function<userdata::MainCharacterData*()> currentHero) {
    const platform::inject::InjectionBinder::CrossContextScope shared(binder);
    BindSignal<OnBuyFirstTopUpPackageSuccessSignal>(binder);
    BindSignal<OnBuyPiggyBankSuccessSignal>(binder);
    BindSignal<BuyUnlockAllCharactersPackageSuccessSignal>(binder);
    BindSignal<BuyFlashSaleOreRuneBundleSuccessSignal>(binder);
    if (binder.HasBinding<MainSceneServices>()) return;
    const auto ports = binder.Get<app::ShellPorts>();
    binder.Bind<MainSceneServices>().ToValue(std::make_shared<MainSceneServices>(
        MainSceneServices{ports->unlocks, ports->shop, ports->events, ports->analytics, std::move(currentHero)}));
}

}  // namespace ui
