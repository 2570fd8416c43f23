#pragma once

#include <string>
#include <vector>

#include "features/shop/BasicShopPurchases.h"
#include "platform/inject/InjectionBinder.h"

namespace test_support {

// A shop purchase's payment, grant and save, heard in order as
// "pay <currency> <price> as <reason>", "grant <type> <value> from <source>
// as <reason>[ with the popup]" and "saved". The payment succeeds unless
// `paymentSucceeds` is cleared. `purchase` pays, grants and saves through
// them; `Hear` adds the listener of one more signal.
class HeardShopPurchases {
public:
    HeardShopPurchases();

    template <class S, class Listener>
    void Hear(Listener listener) {
        binder.Bind<S>().ToSingleton();
        binder.Get<S>()->AddListener(std::move(listener));
    }
    // A success signal heard as `line`.
    template <class S>
    void HearAs(std::string line) {
        Hear<S>([this, line = std::move(line)] { heard.push_back(line); });
    }

    platform::inject::InjectionBinder binder;
    features::ShopPurchaseServices purchase;
    std::vector<std::string> heard;
    bool paymentSucceeds = true;
};

}  // namespace test_support
