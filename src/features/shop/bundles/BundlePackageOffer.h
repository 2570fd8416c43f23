#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/AbsCardViewParameter.h"
#include "features/shop/ui/AbsShowPackageInfoParameter.h"
#include "services/shop/ShopPopupSignals.h"

namespace config {
class ShopConfig;
struct BundlePackageProductInfo;
}  // namespace config

namespace features {

// The one-product offer of a bundle: the product shown, the list the
// browse buttons page through (wrapping round at both ends), the purchase
// count of the period and the buy click, which a product at its limit
// answers with "PURCHASE_LIMITED".
class BundlePackageOffer final : public AbsShowPackageInfoParameter {
public:
    static constexpr const char* ANCIENT = "ancient";
    static constexpr const char* SHOP_BLACK_FRIDAY = "shopblackfriday";

    // The request's product must be set; `services.configs` plays no part.
    BundlePackageOffer(ShowBundlePackageInfoParameter request, std::shared_ptr<const config::ShopConfig> shop,
                       ShopCardServices services);

    // Marks the category shown today and reports the view.
    void OnShow() override;
    std::vector<userdata::ItemInfo> ItemInfos() const override;
    const config::IProductInfo& ProductInfo() const override;
    std::string TextAvailable() const override;
    void ClickBuy() override;
    void ClickNext() override { ChangeInfo(curIndex + 1); }
    void ClickPrevious() override { ChangeInfo(curIndex - 1); }
    std::string Title() const override;
    bool EnableShowIcon() const override;
    int32_t IconHeight() const override;
    int32_t IconPositionY() const override;
    std::string IconName() const override;
    bool EnableBuy() const override;
    bool IsLimitedByTime() const override;
    helpers::DateTime GetStartTime() const override;
    helpers::DateTime GetEndTime() const override;

    int32_t PurchasedCount() const;
    int32_t BuyLimitCount() const;
    bool IsReachedLimit() const;
    int32_t GetCurIndex() const { return curIndex; }
    const std::vector<const config::BundlePackageProductInfo*>& AllPack() const { return request.allPack; }
    const ShowBundlePackageInfoParameter& Request() const { return request; }
    // The browse list's entry: a negative index is the last, one past the
    // end the first; none for an empty list.
    const config::BundlePackageProductInfo* GetBundlePackageProductInfo(int32_t index) const;
    // Shows the entry at the index (see above) in the same popup.
    void ChangeInfo(int32_t newIndex);

    // The list a product opened from a shop tab pages through: the ancient
    // packages, the seasonal sale's, the tab's rows, or the one-product
    // offers.
    static std::vector<const config::BundlePackageProductInfo*> BrowseList(const config::ShopConfig& shop,
                                                                         const config::BundlePackageProductInfo& product,
                                                                         dungeon::ShopTabType tab);

private:
    ShowBundlePackageInfoParameter request;
    ShopCardServices services;
    std::shared_ptr<const config::ShopConfig> shop;
    int32_t curIndex = 0;
};

}  // namespace features
