/*
 * Describes one shop card through its title key, its icon and the action of a tap, which goes out
 * as a signal through the services the card holds.
 */
#pragma once

#include <string>
#include <utility>

#include "features/shop/AbsCardViewParameter.h"

namespace features {

// The card of the double-experience packages: a tap opens their popup.
class DoubleExpPackageCardViewParameter final : public AbsCardViewParameter {
public:
    static constexpr const char* kTitleKey = "DOUBLE_EXP_PACKAGE_TITLE";
    static constexpr const char* kIcon = "icon_doubleExpPackage3";

    // Taken by value and moved, so the card holds its own services.
    explicit DoubleExpPackageCardViewParameter(ShopCardServices services) : services(std::move(services)) {}

    std::string Title() const override;
    std::string Icon() const override { return kIcon; }
    void OnClick(platform::engine::SceneObject* o) override;

private:
    ShopCardServices services;
};

}  // namespace features
