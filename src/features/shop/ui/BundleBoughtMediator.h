#pragma once

#include <memory>

#include "core/signals/Signal.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/Mediator.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace features {

// Has a bundle popup redraw its bundles (their counts and limits) after
// each bundle purchase: the popup's BoughtProduct(); a popup that also shows
// the first top-up closes once one is bought (its FirstTopUpBought()).
template <class Popup>
class BundleBoughtMediator final : public platform::inject::Mediator<Popup> {
public:
    ~BundleBoughtMediator() override { OnRemove(); }

    void OnRegister() override {
        Popup* view = &this->GetView();
        if (bought) boughtHeard = bought->AddListener([view](const auto&) { view->BoughtProduct(); });
        if constexpr (requires(Popup& shown) { shown.FirstTopUpBought(); })
            if (firstTopUp) firstTopUpHeard = firstTopUp->AddListener([view](const auto&) { view->FirstTopUpBought(); });
    }
    void OnRemove() override {
        if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
        if (firstTopUp && firstTopUpHeard) firstTopUp->RemoveListener(firstTopUpHeard);
        boughtHeard = {};
        firstTopUpHeard = {};
    }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override {
        bought = binder.TryGet<OnBuyBundlePackageSuccessSignal>();
        firstTopUp = binder.TryGet<ui::OnBuyFirstTopUpPackageSuccessSignal>();
    }

    std::shared_ptr<OnBuyBundlePackageSuccessSignal> bought;
    std::shared_ptr<ui::OnBuyFirstTopUpPackageSuccessSignal> firstTopUp;
    core::ListenerHandle boughtHeard{};
    core::ListenerHandle firstTopUpHeard{};
};

}  // namespace features
