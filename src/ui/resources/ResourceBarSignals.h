#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "ui/views/ItemLocationId.h"

namespace config {
struct BundlePackageProductInfo;
}

namespace ui {

// The signals the resource bar sends to the shop and the skill screens, and
// the purchase it listens to.

// The skill-point purchase popup.
struct ShowPurchaseSkillPointPopupSignal : core::Signal<> {};


// The three-product package popup over the bundles of a category.
struct DefaultBundlePackageThreeProductParameter {
    std::vector<const config::BundlePackageProductInfo*> products;
    std::string category;
    std::function<void()> onClose;
    ItemLocationId itemLocationId = ItemLocationId::ResourceBar;
};
struct ShowBundlePackageThreeProductPopupSignal : core::Signal<DefaultBundlePackageThreeProductParameter> {};

// A double-experience package was bought.
struct OnBuyDoubleExppackageSuccessSignal : core::Signal<> {};

}  // namespace ui
