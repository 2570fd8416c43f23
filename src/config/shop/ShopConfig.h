#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/ShopEnums.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/ShopProductRows.h"
#include "config/shop/ShopRewardRows.h"
#include "userdata/records/ItemInfo.h"

namespace userdata {
struct ShopBlackFridayData;
}

namespace config {

// The shop's table: the products of its tabs, the bundles with their reward
// groups and categories, and the rewards of the older level-up and
// subscription packages. The post-load step builds every list below once;
// the lists by category and the show-one list take the bundles inside their
// sale window at that moment. Lists answered by reference are the table's
// own; the others are new at every call. Final SKUs are compared exactly.
class ShopConfig : public IConfig {
public:
    // Bundles of relic equipment, of ultimate accessories, and seasonal packs
    // carry these in their sku.
    static constexpr std::string_view ANCIENT = "ancient";
    static constexpr std::string_view ACCESSORY = "accessory";
    static constexpr std::string_view SHOP_BLACK_FRIDAY = "shopblackfriday";

    OrderedMap<ShopCrystalProductInfo> shopCrystal;
    OrderedMap<ShopSoulProductInfo> shopSoul;
    OrderedMap<ShopStaminaProductInfo> shopStamina;
    OrderedMap<ShopSpecialProductInfo> shopSpecial;
    OrderedMap<BundlePackageProductInfo> shopLimitedTime;
    OrderedMap<BundlePackageProductInfo> shopBeginner;
    OrderedMap<BundlePackageProductInfo> shopEquipment;
    OrderedMap<BundlePackageProductInfo> shopRune;
    OrderedMap<BundlePackageProductInfo> shopCostume;
    OrderedMap<BundlePackageProductInfo> shopPet;
    OrderedMap<BundlePackageProductInfo> shopSubscription;
    OrderedMap<BundlePackageProductInfo> shopGrowth;
    OrderedMap<ShopPackProductInfo> shopPack;
    OrderedMap<ShopTreasureProductInfo> shopTreasure;
    OrderedMap<LevelUpPackageRewardInfo> levelUpPackage;
    OrderedMap<SubscribePackageRewardInfo> subscriptionPackage;
    OrderedMap<BundlePackageProductInfo> shopBundles;
    OrderedMap<BundlePackageRewardInfo> bundleRewards;
    // Keyed by the category id in decimal.
    OrderedMap<BundlePackageCategoryInfo> bundleCategories;
    OrderedMap<UnlockAllCharactersPackageProductInfo> unlockAllCharactersPackage;
    OrderedMap<FlashSaleOreRuneBundleProductInfo> flashSaleOreRuneBundle;
    // Category name to category id; filled by the post-load step.
    OrderedMap<int32_t> categoryIds;

    ShopConfig();
    ~ShopConfig() override;
    ShopConfig(const ShopConfig&) = delete;
    ShopConfig& operator=(const ShopConfig&) = delete;

    static const TableType& Type();
    static const FieldTable<ShopConfig>& JsonFields();

    // Throws ConfigDataError for a category key that is no 32-bit whole
    // number or a category name given twice, and the enum parser's
    // core::FormatError for a level-up reward kind it must compare.
    void OnMapValue(const std::string& content) override;

    // The enabled rows of each tab, by orderInShopPack.
    const std::vector<const BundlePackageProductInfo*>& ShopLimitedTime() const { return tabs_[0]; }
    const std::vector<const BundlePackageProductInfo*>& ShopBeginner() const { return tabs_[1]; }
    const std::vector<const BundlePackageProductInfo*>& ShopEquipment() const { return tabs_[2]; }
    const std::vector<const BundlePackageProductInfo*>& ShopRune() const { return tabs_[3]; }
    const std::vector<const BundlePackageProductInfo*>& ShopCostume() const { return tabs_[4]; }
    const std::vector<const BundlePackageProductInfo*>& ShopPet() const { return tabs_[5]; }
    const std::vector<const BundlePackageProductInfo*>& ShopSubscription() const { return tabs_[6]; }
    const std::vector<const BundlePackageProductInfo*>& ShopGrowth() const { return tabs_[7]; }

    // The enabled products of each tab, by productId.
    const std::vector<const ShopCrystalProductInfo*>& GetListShopCrystalProductInfos() const { return crystals_; }
    const std::vector<const ShopSoulProductInfo*>& GetListShopSoulProductInfos() const { return souls_; }
    const std::vector<const ShopStaminaProductInfo*>& GetListShopStaminaProductInfos() const { return staminas_; }
    const std::vector<const ShopSpecialProductInfo*>& GetListShopSpecialProductInfos() const { return specials_; }
    const std::vector<const ShopPackProductInfo*>& GetListShopPackProductInfos() const { return packs_; }
    const std::vector<const ShopTreasureProductInfo*>& GetListShopTreasureProductInfos() const { return treasures_; }

    // Every level-up reward, by level, then by reward kind.
    const std::vector<const LevelUpPackageRewardInfo*>& GetListLevelUpPackageRewardInfos() const { return levelUps_; }
    // The first enabled pack, by productId, of that package kind; null for
    // none. Throws core::FormatError for a pack whose type names no kind.
    const ShopPackProductInfo* GetPackageProductInfo(PackageType packageType) const;
    // The first subscription reward row, or null.
    const SubscribePackageRewardInfo* GetSubscribePackageRewardInfo() const;
    // The rewards of a subscription day: 0 at purchase, N on day N; an empty
    // list beyond the last day.
    const std::vector<userdata::ItemInfo>& GetListSubscribeItemInfos(int32_t index) const;

    // The enabled bundles of a category that were on sale at load, by
    // productId; empty for an unknown category.
    const std::vector<const BundlePackageProductInfo*>& GetBundlePackageProductInfosWithCategory(
        std::string_view category) const;
    // The same on sale now, whatever was on sale at load.
    std::vector<const BundlePackageProductInfo*> GetBundlePackageProductInfosOnSaleWithCategory(
        std::string_view category) const;
    // A bundle's reward group by order; empty for an unknown group.
    const std::vector<const BundlePackageRewardInfo*>& GetBundlePackageRewardInfos(int32_t bundleRewardId) const;
    std::vector<const BundlePackageCategoryInfo*> GetBundlePackageCategoryInfos() const;
    // The enabled bundles on sale now, in table order.
    std::vector<const BundlePackageProductInfo*> GetBundlePackageProductInfos() const;
    // The first bundle of that product id that is enabled and on sale now,
    // or null.
    const BundlePackageProductInfo* GetBundlePackageProductInfo(int32_t productId) const;
    // The first row of that final SKU, enabled or not; null for none.
    const ShopCrystalProductInfo* FindShopCrystalProductInfoBySku(std::string_view sku) const;
    const ShopPackProductInfo* FindShopPackProductInfoBySku(std::string_view sku) const;
    // The bundles of shopBundles first, then those of the shop's tabs: a
    // bundle sold on a tab is bought like any other.
    const BundlePackageProductInfo* FindBundlePackageProductInfoBySku(std::string_view sku) const;
    // The category of that name, or a default one (show type OneProduct).
    BundlePackageCategoryInfo GetBundlePackageCategoryInfo(std::string_view category) const;
    // The enabled bundles on sale at load that sit in at least one
    // one-product category, by productId.
    const std::vector<const BundlePackageProductInfo*>& GetListBundlePackageProductShowOne() const { return showOne_; }
    // The enabled bundles of a theme, by productId: goodName containing
    // "Rune" or "Pet", sku containing "ancient" or "accessory".
    std::vector<const BundlePackageProductInfo*> GetRunePackageProductInfos() const;
    std::vector<const BundlePackageProductInfo*> GetPetPackageProductInfos() const;
    std::vector<const BundlePackageProductInfo*> GetAncientPackageProductInfos() const;
    std::vector<const BundlePackageProductInfo*> GetAccessoryPackageProductInfos() const;
    // The seasonal packs in table order, enabled or not, whatever their
    // window; the second form leaves out those the hero's sale record holds
    // as sold out (a pack without a record is not sold out).
    std::vector<const BundlePackageProductInfo*> GetShopBlackFridayPackageProductInfos() const;
    std::vector<const BundlePackageProductInfo*> GetShopBlackFridayPackageProductInfos(
        const userdata::ShopBlackFridayData& saleRecord) const;
    // The first row, or null.
    const UnlockAllCharactersPackageProductInfo* GetUnlockAllCharactersPackageProductInfo() const;
    const FlashSaleOreRuneBundleProductInfo* GetFlashSaleOreRuneBundleProductInfo() const;
    // The category's id; 0 for an unknown name.
    int32_t GetCategoryId(std::string_view category) const;
    // The final SKUs of every crystal, pack, bundle (the tabs' store bundles
    // after shopBundles), unlock-all and ore-rune row, in that order and
    // table order, enabled or not.
    std::vector<std::string> ShowAllSkus() const;

private:
    // shopBundles, then the tabs' bundles.
    std::array<const OrderedMap<BundlePackageProductInfo>*, 9> BundleRowMaps() const;

    std::vector<const BundlePackageProductInfo*> tabs_[8];
    std::vector<const ShopCrystalProductInfo*> crystals_;
    std::vector<const ShopSoulProductInfo*> souls_;
    std::vector<const ShopStaminaProductInfo*> staminas_;
    std::vector<const ShopSpecialProductInfo*> specials_;
    std::vector<const ShopPackProductInfo*> packs_;
    std::vector<const ShopTreasureProductInfo*> treasures_;
    std::vector<const LevelUpPackageRewardInfo*> levelUps_;
    std::map<int32_t, std::vector<userdata::ItemInfo>> subscribeDays_;
    OrderedMap<std::vector<const BundlePackageProductInfo*>> bundlesByCategory_;
    std::map<int32_t, std::vector<const BundlePackageRewardInfo*>> rewardGroups_;
    OrderedMap<const BundlePackageCategoryInfo*> categoriesByName_;
    std::vector<const BundlePackageProductInfo*> showOne_;
};

}  // namespace config
