/*
 * Binds four purchase signals and one MainSceneServices value while a CrossContextScope is held on
 * the binder. Whatever is already bound is kept, so a repeated call replaces nothing.
 */
#include "app/hub/MainSceneBindings.h"

#include <memory>
#include <utility>

#include "app/hub/MainSceneServices.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace ui {

namespace {

template <class S>
void BindSignal(platform::inject::InjectionBinder& binder) {
    // Keeps an existing binding, so that code already listening to the signal and code fetching it
    // later share one object.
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
    // When the services exist, the currentHero passed in is dropped. Otherwise the four ports are
    // fetched once, here, and rebinding a port later does not reach services already built.
    if (binder.HasBinding<MainSceneServices>()) return;
    binder.Bind<MainSceneServices>().ToValue(std::make_shared<MainSceneServices>(
        MainSceneServices{binder.Get<FeatureUnlocksPort>(), binder.Get<ShopPort>(), binder.Get<LiveEventsPort>(),
                          binder.Get<AnalyticsPort>(), std::move(currentHero)}));
}

}  // namespace ui
