#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/SubscribePackageLogic.h"

namespace config {
class ShopConfig;
class ShopNewSubscribePackageConfig;
struct ShopPackProductInfo;
}  // namespace config
namespace userdata {
class MainCharacterData;
}

namespace features {

// The subscription of the subscription table the hero's current record
// names.
class NewSubscribePackageLogic::NewSubscribeBoughtInfo final : public ISubscribeBoughtInfo {
public:
    explicit NewSubscribeBoughtInfo(ShopCardServices services);

    std::string Title() const override;
    const config::IProductInfo* ProductInfo() const override;
    int32_t DayCount() const override;
    int32_t DayRemaining(int64_t currentTime) const override;
    int32_t BoughtTime() const override;
    // The product's rewards of the index, without its video tickets (the
    // daily allowance, never paid out by a claim).
    std::vector<userdata::ItemInfo> GetListSubscribeItemInfos(int32_t day) const override;
    bool CanClaimRewardSubscriptionPackage(int32_t day) const override;
    bool HasClaimRewardSubscriptionPackage(int32_t day) const override;
    void ClaimInstantly() override;
    void ClaimDaily(int32_t day) override;

private:
    ShopCardServices services;
    std::shared_ptr<const config::ShopNewSubscribePackageConfig> products;
    std::shared_ptr<const config::NewSubscribePackageProductInfo> productInfo;
};

// The single subscription of the shop table.
class OldSubscribePackageLogic::OldSubscribeBoughtInfo final : public ISubscribeBoughtInfo {
public:
    explicit OldSubscribeBoughtInfo(ShopCardServices services);

    std::string Title() const override;
    const config::IProductInfo* ProductInfo() const override;
    int32_t DayCount() const override { return dayCount; }
    int32_t DayRemaining(int64_t currentTime) const override;
    int32_t BoughtTime() const override;
    std::vector<userdata::ItemInfo> GetListSubscribeItemInfos(int32_t day) const override;
    bool CanClaimRewardSubscriptionPackage(int32_t day) const override;
    bool HasClaimRewardSubscriptionPackage(int32_t day) const override;
    void ClaimInstantly() override;
    void ClaimDaily(int32_t day) override;

private:
    ShopCardServices services;
    std::shared_ptr<const config::ShopConfig> shop;
    const config::ShopPackProductInfo* _productInfo = nullptr;
    int32_t dayCount = 0;
};

// The day number of a subscription bought at `boughtTime`, now: 1 on the
// UTC day of purchase for the current generation, in the first 24 hours
// for the old one.
int32_t NewSubscribeDayNumber(int32_t boughtTime, int64_t now);
int32_t OldSubscribeDayNumber(int32_t boughtTime, int64_t now);

}  // namespace features
