#pragma once

#include <memory>

#include "core/signals/Signal.h"
#include "features/shop/ShopResultSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/Mediator.h"

namespace features {

// Has a bundle popup redraw its bundles (their counts and limits) after
// each bundle purchase: the popup's BoughtProduct().
template <class Popup>
class BundleBoughtMediator final : public platform::inject::Mediator<Popup> {
public:
    ~BundleBoughtMediator() override { OnRemove(); }

    void OnRegister() override {
        Popup* view = &this->GetView();
        if (bought) boughtHeard = bought->AddListener([view](const auto&) { view->BoughtProduct(); });
    }
    void OnRemove() override {
        if (bought && boughtHeard) bought->RemoveListener(boughtHeard);
        boughtHeard = {};
    }

private:
    void Inject(const platform::inject::InjectionBinder& binder) override {
        bought = binder.TryGet<OnBuyBundlePackageSuccessSignal>();
    }

    std::shared_ptr<OnBuyBundlePackageSuccessSignal> bought;
    core::ListenerHandle boughtHeard{};
};

}  // namespace features
