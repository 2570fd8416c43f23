#pragma once

#include <string>
#include <vector>

#include "features/shop/ShopViewEvents.h"

namespace config {
struct IProductInfo;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What a package choice reports when it opens: the offer's view (from the
// shop's pack tab while the shop is open, else from the hub), then a
// product view of each of the first three products. A choice of fewer
// products reports those it has and logs the rest missing; a failing
// report is logged and stops the reports.
struct PackageCategoryViews {
    std::string itemId;
    std::string itemCategory;
    ViewLanguage language = ViewLanguage::Code;

    void Send(const platform::inject::InjectionBinder& binder, const std::vector<const config::IProductInfo*>& products) const;

    // The products as the reports read them.
    template <class Product>
    static std::vector<const config::IProductInfo*> Of(const std::vector<const Product*>& products) {
        return {products.begin(), products.end()};
    }
};

}  // namespace features
