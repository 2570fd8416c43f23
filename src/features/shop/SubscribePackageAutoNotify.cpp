/*
 * Decides whether the subscription popup should open by itself, opens it, and remembers when it
 * was shown. IsNotify only reads the stored time and OnShow writes it, so the daily limit depends
 * on OnShow being called for a showing. Process must lead to onContinue on every path, or the
 * notices after it would wait.
 */
#include "features/shop/SubscribePackageAutoNotify.h"

#include <memory>
#include <utility>

#include "config/registry/ConfigManager.h"
#include "features/shop/SubscribePackageLogic.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/inject/InjectionBinder.h"
#include "services/shop/ShopPopupSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {
namespace {

bool RunsCurrentSubscription(const ui::NoticeSources& sources) {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    return hero != nullptr && hero->GetNewSubscriptionPackageBoughtData().HasBought();
}

}  // namespace

bool SubscribePackageAutoNotify::IsNotify(const std::string&) {
    return IsNewDaySinceShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_SUBCRIBE_PACKAGE) && RunsCurrentSubscription(sources);
}

void SubscribePackageAutoNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    const auto signal = sources.signals != nullptr ? sources.signals->TryGet<ShowSubscribePackagePopupSignal>() : nullptr;
    // The subscription is checked again because it may have run out after IsNotify.
    if (signal == nullptr || !RunsCurrentSubscription(sources)) {
        onContinue();
        return;
    }
    ShopCardServices services;
    services.signals = sources.signals;
    // The signals pointer is known to be set here, since the popup signal was found through it.
    services.configs = sources.signals->TryGet<config::ConfigManager>();
    services.currentHero = sources.currentHero;
    ShowSubscribePackageParameters parameters;
    // The callback is moved into the popup's parameters, so it must not be called here afterwards.
    parameters.ListenOnClosePopup(std::move(onContinue));
    signal->Dispatch(std::make_shared<NewSubscribePackageLogic>(std::move(services)), std::move(parameters));
}

void SubscribePackageAutoNotify::OnShow() { RememberShown(helpers::PlayerPrefsX::LAST_TIME_SHOW_SUBCRIBE_PACKAGE); }

}  // namespace features
