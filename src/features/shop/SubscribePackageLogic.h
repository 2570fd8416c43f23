#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/shop/AbsCardViewParameter.h"

namespace config {
struct IProductInfo;
struct NewSubscribePackageProductInfo;
}  // namespace config
namespace userdata {
struct ItemInfo;
}

namespace features {

// The current hero's running subscription of one generation: its product,
// its days and its claims. Day index 0 is the instant reward, 1 to the day
// count the daily ones. Every read takes the hero's current record of the
// generation at that moment, so once a period has run out nothing of it
// can be claimed any more.
class ISubscribeBoughtInfo {
public:
    virtual ~ISubscribeBoughtInfo() = default;

    virtual std::string Title() const = 0;
    // Null when the product is no longer in its table.
    virtual const config::IProductInfo* ProductInfo() const = 0;
    virtual int32_t DayCount() const = 0;
    virtual int32_t DayRemaining(int64_t currentTime) const = 0;
    virtual int32_t BoughtTime() const = 0;
    virtual std::vector<userdata::ItemInfo> GetListSubscribeItemInfos(int32_t day) const = 0;
    // Bought, not claimed yet, and the day reached.
    virtual bool CanClaimRewardSubscriptionPackage(int32_t day) const = 0;
    virtual bool HasClaimRewardSubscriptionPackage(int32_t day) const = 0;
    // Mark the index claimed and grant its rewards; an index claimed already
    // (or nothing bought) grants nothing.
    virtual void ClaimInstantly() = 0;
    virtual void ClaimDaily(int32_t day) = 0;
};

// A subscription generation as the shop's screens see it: whether the
// current hero runs one, its shop card and what the hero bought.
class ISubscribePackageLogic {
public:
    virtual ~ISubscribePackageLogic() = default;

    virtual bool IsBought() = 0;
    virtual std::shared_ptr<AbsCardViewParameter> CardViewParameter() = 0;
    virtual std::shared_ptr<ISubscribeBoughtInfo> BoughtInfo() = 0;
};

// The current subscription products.
class NewSubscribePackageLogic final : public ISubscribePackageLogic {
public:
    explicit NewSubscribePackageLogic(ShopCardServices services) : services(std::move(services)) {}

    // The hero's current new subscription record is bought.
    bool IsBought() override;
    // A new card each time.
    std::shared_ptr<AbsCardViewParameter> CardViewParameter() override;
    // A new info each time, its product looked up once.
    std::shared_ptr<ISubscribeBoughtInfo> BoughtInfo() override;

    // Counted in calendar days: day 1 is the UTC day of the purchase.
    class NewSubscribeBoughtInfo;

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
    // The info made with the logic.
    std::shared_ptr<ISubscribeBoughtInfo> BoughtInfo() override { return _iSubscribeBoughtInfo; }

    // Counted in elapsed 24-hour periods from the purchase.
    class OldSubscribeBoughtInfo;

private:
    ShopCardServices services;
    std::shared_ptr<AbsCardViewParameter> p;
    std::shared_ptr<ISubscribeBoughtInfo> _iSubscribeBoughtInfo;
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
