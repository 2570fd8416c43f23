#pragma once

#include <memory>

#include "core/signals/Signal.h"

namespace ui {

// The signals the resource bar sends to the shop and the skill screens, and
// the purchase it listens to.

// The skill-point purchase popup.
struct ShowPurchaseSkillPointPopupSignal : core::Signal<> {};


class AbsShowPackageThreeProductParameter;

// The three-product package popup over the bundles of a category.
struct ShowBundlePackageThreeProductPopupSignal : core::Signal<std::shared_ptr<AbsShowPackageThreeProductParameter>> {};

// A double-experience package was bought.
struct OnBuyDoubleExppackageSuccessSignal : core::Signal<> {};

}  // namespace ui
