#pragma once

#include <memory>
#include <utility>

#include "features/shop/AbsCardViewParameter.h"

namespace features {

// A subscription generation as the shop's screens see it: whether the
// current hero runs one, and its shop card.
class ISubscribePackageLogic {
public:
    virtual ~ISubscribePackageLogic() = default;

    virtual bool IsBought() = 0;
    virtual std::shared_ptr<AbsCardViewParameter> CardViewParameter() = 0;
};

// The current subscription products.
class NewSubscribePackageLogic final : public ISubscribePackageLogic {
public:
    explicit NewSubscribePackageLogic(ShopCardServices services) : services(std::move(services)) {}

    // The hero's current new subscription record is bought.
    bool IsBought() override;
    // A new card each time.
    std::shared_ptr<AbsCardViewParameter> CardViewParameter() override;

private:
    ShopCardServices services;
};

// The old single subscription, kept for the heroes who bought it until it
// runs out.
class OldSubscribePackageLogic final : public ISubscribePackageLogic {
public:
    explicit OldSubscribePackageLogic(ShopCardServices services);

    // The hero's current old subscription record is bought.
    bool IsBought() override;
    // The card made with the logic.
    std::shared_ptr<AbsCardViewParameter> CardViewParameter() override { return p; }

private:
    ShopCardServices services;
    std::shared_ptr<AbsCardViewParameter> p;
};

// The card of the current subscriptions: without a running one a tap offers
// the products to choose from, with one it opens that subscription.
class NewSubscribePackageCardViewParameter final : public AbsCardViewParameter {
public:
    static constexpr const char* kTitleKey = "SUBSCRIPTION_PACKAGE_TITLE";
    static constexpr const char* kIcon = "icon_subscriptionPackage";

    explicit NewSubscribePackageCardViewParameter(ShopCardServices services) : services(std::move(services)) {}

    std::string Title() const override;
    std::string Icon() const override { return kIcon; }
    void OnClick(platform::engine::SceneObject* o) override;

private:
    ShopCardServices services;
};

// The card of the old subscription: a tap opens it.
class OldSubscribePackageCardViewParameter final : public AbsCardViewParameter {
public:
    static constexpr const char* kTitleFormatKey = "SHOP_PACK_CARD_TITLE_FORMAT";

    explicit OldSubscribePackageCardViewParameter(ShopCardServices services) : services(std::move(services)) {}

    std::string Title() const override;
    std::string Icon() const override { return NewSubscribePackageCardViewParameter::kIcon; }
    void OnClick(platform::engine::SceneObject* o) override;

private:
    ShopCardServices services;
};

}  // namespace features
