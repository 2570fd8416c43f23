/*
 * Maps the shop's tables and derives from them the sorted lists, category indexes and reward
 * groups that the getters serve. OnMapValue does the deriving once the tables are mapped, and the
 * derived lists mostly hold pointers to table rows, so the tables must not change afterwards. Some
 * getters return these prepared lists, while others scan the tables on each call. The difference
 * matters for bundles: a prepared list keeps the sale state of the moment it was built, and a scan
 * tests the sale window anew.
 */
#include "config/shop/ShopConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/DecimalKey.h"
#include "config/shop/ProductLookups.h"
#include "config/shop/ShopUtils.h"
#include "userdata/records/ShopRecords.h"

namespace config {

namespace lookups = product_lookups;

namespace {

// A disabled bundle is turned down before its time window is looked at.
bool BundleOnSaleNow(const BundlePackageProductInfo& bundle) { return bundle.enable && ShopUtils::IsValidTime(bundle); }

// Case counts, and the part may stand anywhere: "Rune" is found in "BigRunePack" but not in
// "runepack".
bool TextContains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Tests `enable` but not the sale window, so a bundle outside its window is still returned. The
// result is ordered by product id, and rows of equal id keep their table order.
template <class Test>
std::vector<const BundlePackageProductInfo*> EnabledBundlesWhere(const OrderedMap<BundlePackageProductInfo>& bundles,
                                                                 Test test) {
    std::vector<const BundlePackageProductInfo*> themed;
    for (const auto& [key, bundle] : bundles) {
        if (bundle.enable && test(bundle)) themed.push_back(&bundle);
    }
    lookups::SortByProductId(themed);
    return themed;
}

}  // namespace

ShopConfig::ShopConfig() = default;
ShopConfig::~ShopConfig() = default;

const TableType& ShopConfig::Type() {
    static const TableType type = MakeTableType<ShopConfig>("ShopConfig");
    return type;
}

const FieldTable<ShopConfig>& ShopConfig::JsonFields() {
    using S = ShopConfig;
    static const auto fields = FieldTable<S>("ShopConfig")
                                   .Field("shopCrystal", &S::shopCrystal)
                                   .Field("shopSoul", &S::shopSoul)
                                   .Field("shopStamina", &S::shopStamina)
                                   .Field("shopSpecial", &S::shopSpecial)
                                   .Field("shopLimitedTime", &S::shopLimitedTime)
                                   .Field("shopBeginner", &S::shopBeginner)
                                   .Field("shopEquipment", &S::shopEquipment)
                                   .Field("shopRune", &S::shopRune)
                                   .Field("shopCostume", &S::shopCostume)
                                   .Field("shopPet", &S::shopPet)
                                   .Field("shopSubscription", &S::shopSubscription)
                                   .Field("shopGrowth", &S::shopGrowth)
                                   .Field("shopPack", &S::shopPack)
                                   .Field("shopTreasure", &S::shopTreasure)
                                   .Field("levelUpPackage", &S::levelUpPackage)
                                   .Field("subscriptionPackage", &S::subscriptionPackage)
                                   .Field("shopBundles", &S::shopBundles)
                                   .Field("bundleRewards", &S::bundleRewards)
                                   .Field("bundleCategories", &S::bundleCategories)
                                   .Field("unlockAllCharactersPackage", &S::unlockAllCharactersPackage)
                                   .Field("flashSaleOreRuneBundle", &S::flashSaleOreRuneBundle)
                                   .Field("categoryIds", &S::categoryIds);
    return fields;
}

// The order of the steps matters: the show-one list looks categories up by name, so the category
// index must be filled before the bundles are walked.
void ShopConfig::OnMapValue(const std::string&) {
    // 1. Categories by name, and their ids from the row keys.
    for (const auto& [key, row] : bundleCategories) {
        // Points at the row instead of copying it. A repeated name does not replace the first row,
        // and the id step below then throws for it.
        categoriesByName_.TryAdd(row.category, &row);
        // The row key itself is the category's id: the key "12" gives id 12, while a key such as
        // "abc" stops the load with an error.
        const auto id = ParseDecimalKey(key);
        if (!id) {
            throw ConfigDataError(fmt::format("The bundle category key '{0}' is not a 32-bit whole number", key));
        }
        // `categoryIds` is also a mapped field, so a name the text has already put there collides
        // just as a repeated category row does.
        if (!categoryIds.TryAdd(row.category, *id)) {
            throw ConfigDataError(fmt::format("An item with the same key has already been added. Key: {0}", row.category));
        }
    }
    // 2 and 4. The tab lists, by their order in the shop.
    const std::array<const OrderedMap<BundlePackageProductInfo>*, 8> tabKeys = {
        &shopLimitedTime, &shopBeginner, &shopEquipment, &shopRune, &shopCostume, &shopPet, &shopSubscription, &shopGrowth};
    // Position i in `tabKeys` decides the slot in `tabs_`, so reordering the array would put the
    // lists under other tabs. Disabled rows are dropped, and rows of equal order keep their table
    // order.
    for (size_t i = 0; i < tabKeys.size(); ++i) {
        tabs_[i] = lookups::EnabledRows(*tabKeys[i]);
        std::stable_sort(tabs_[i].begin(), tabs_[i].end(), [](const auto* a, const auto* b) {
            return a->orderInShopPack < b->orderInShopPack;
        });
    }
    // 3 and 5. The product lists, by product id.
    crystals_ = lookups::EnabledRows(shopCrystal);
    souls_ = lookups::EnabledRows(shopSoul);
    staminas_ = lookups::EnabledRows(shopStamina);
    specials_ = lookups::EnabledRows(shopSpecial);
    packs_ = lookups::EnabledRows(shopPack);
    treasures_ = lookups::EnabledRows(shopTreasure);
    lookups::SortByProductId(crystals_);
    lookups::SortByProductId(souls_);
    lookups::SortByProductId(staminas_);
    lookups::SortByProductId(specials_);
    lookups::SortByProductId(packs_);
    lookups::SortByProductId(treasures_);
    // 6. Level-up rewards by level; the reward kind breaks ties only.
    levelUps_ = lookups::AllRows(levelUpPackage);
    // The level decides first: level 10 comes before level 20 whatever their reward kinds. Rows
    // equal in both keep their table order.
    std::stable_sort(levelUps_.begin(), levelUps_.end(), [](const auto* a, const auto* b) {
        if (a->level != b->level) return a->level < b->level;
        return a->RewardType() < b->RewardType();
    });
    // 7. Subscription rewards by day: 0 at purchase, then days 1 to dayCount.
    for (const auto& [key, row] : subscriptionPackage) {
        // Several rows share the same day lists. With one row of 3 days and another of 7, day 2
        // holds two rewards and day 5 holds one. A row with dayCount 0 adds only its purchase
        // reward, under day 0.
        for (int32_t day = 0; day <= row.dayCount; ++day) subscribeDays_[day];
        subscribeDays_[0].push_back(row.GetInstantlyReward());
        for (int32_t day = 1; day <= row.dayCount; ++day) subscribeDays_[day].push_back(row.GetDailyReward());
    }
    // 8. Bundle reward groups by order.
    for (const auto& [key, row] : bundleRewards) rewardGroups_[row.bundleRewardId].push_back(&row);
    for (auto& [id, group] : rewardGroups_) {
        // Sorting waits until every row is in its group; rows of equal order stay in table order.
        std::stable_sort(group.begin(), group.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    }
    // 9 and 10. Bundles on sale now by category, and the show-one list.
    for (const auto& [key, bundle] : shopBundles) {
        // The window is tested against the time of loading. A bundle whose sale starts or ends
        // later does not enter or leave these lists by itself.
        if (!BundleOnSaleNow(bundle)) continue;
        // A bundle goes into the list of each category it names, even a name that has no row in
        // `bundleCategories`.
        for (const auto& name : bundle.category) bundlesByCategory_.GetOrAdd(name).push_back(&bundle);
        // One matching category is enough, and asking for any match adds the bundle to `showOne_`
        // once even if several of its categories are of that type. A name without a category row
        // counts as no match.
        const bool inOneProductCategory = std::any_of(bundle.category.begin(), bundle.category.end(), [&](const auto& name) {
            const auto* held = categoriesByName_.Find(name);
            return held != nullptr && (*held)->GetBundleCategoryType() == BundleCategoryType::OneProduct;
        });
        if (inOneProductCategory) showOne_.push_back(&bundle);
    }
    // The lists were filled in table order, so the product id order is set only here, after the
    // last bundle.
    for (auto&& [name, bundles] : bundlesByCategory_) lookups::SortByProductId(bundles);
    lookups::SortByProductId(showOne_);
}

// `packs_` holds enabled packs by product id, so among several packs of one type the lowest id
// wins, and a disabled pack is never returned.
const ShopPackProductInfo* ShopConfig::GetPackageProductInfo(PackageType packageType) const {
    for (const auto* pack : packs_) {
        if (pack->GetPackageCode() == packageType) return pack;
    }
    return nullptr;
}

const SubscribePackageRewardInfo* ShopConfig::GetSubscribePackageRewardInfo() const {
    return lookups::FirstRow(subscriptionPackage);
}

// Returns a reference, so a day without rewards needs an empty list that outlives the call; the
// static one serves every miss. Day 0 is the purchase itself.
const std::vector<userdata::ItemInfo>& ShopConfig::GetListSubscribeItemInfos(int32_t index) const {
    static const std::vector<userdata::ItemInfo> none;
    const auto found = subscribeDays_.find(index);
    return found == subscribeDays_.end() ? none : found->second;
}

// Serves the list built at load. For the sale state at the time of the call, use
// GetBundlePackageProductInfosOnSaleWithCategory.
const std::vector<const BundlePackageProductInfo*>& ShopConfig::GetBundlePackageProductInfosWithCategory(
    std::string_view category) const {
    static const std::vector<const BundlePackageProductInfo*> none;
    const auto* found = bundlesByCategory_.Find(category);
    return found == nullptr ? none : *found;
}

const std::vector<const BundlePackageRewardInfo*>& ShopConfig::GetBundlePackageRewardInfos(int32_t bundleRewardId) const {
    static const std::vector<const BundlePackageRewardInfo*> none;
    // Uses find because indexing the map would insert an empty group for an unknown id, which a
    // const method cannot do.
    const auto found = rewardGroups_.find(bundleRewardId);
    return found == rewardGroups_.end() ? none : found->second;
}

std::vector<const BundlePackageCategoryInfo*> ShopConfig::GetBundlePackageCategoryInfos() const {
    return lookups::AllRows(bundleCategories);
}

// Scans all bundles and tests the window on each call, so the result can differ from the list
// prepared at load. The caller gets its own vector, but the pointers still lead into the table.
std::vector<const BundlePackageProductInfo*> ShopConfig::GetBundlePackageProductInfosOnSaleWithCategory(
    std::string_view category) const {
    std::vector<const BundlePackageProductInfo*> onSale;
    for (const auto& [key, bundle] : shopBundles) {
        if (BundleOnSaleNow(bundle) && std::find(bundle.category.begin(), bundle.category.end(), category) != bundle.category.end())
            onSale.push_back(&bundle);
    }
    lookups::SortByProductId(onSale);
    return onSale;
}

// Keeps table order; unlike the category lists, the result is not sorted by product id.
std::vector<const BundlePackageProductInfo*> ShopConfig::GetBundlePackageProductInfos() const {
    std::vector<const BundlePackageProductInfo*> onSale;
    for (const auto& [key, bundle] : shopBundles) {
        if (BundleOnSaleNow(bundle)) onSale.push_back(&bundle);
    }
    return onSale;
}

// Id and sale state are tested together, so a row with the right id that is not on sale is passed
// over and a later one may still match. Null therefore means either an unknown id or a bundle not
// on sale now.
const BundlePackageProductInfo* ShopConfig::GetBundlePackageProductInfo(int32_t productId) const {
    return FindFirst(shopBundles, [&](const BundlePackageProductInfo& bundle) {
        return bundle.productId == productId && BundleOnSaleNow(bundle);
    });
}

// Searches the table itself, not the list of enabled rows, so a disabled product is still found by
// its SKU.
const ShopCrystalProductInfo* ShopConfig::FindShopCrystalProductInfoBySku(std::string_view sku) const {
    return lookups::FindBySku(shopCrystal, sku);
}

const ShopPackProductInfo* ShopConfig::FindShopPackProductInfoBySku(std::string_view sku) const {
    return lookups::FindBySku(shopPack, sku);
}

// `shopBundles` comes first, which gives it precedence in the SKU search below when a tab row
// carries the same SKU.
std::array<const OrderedMap<BundlePackageProductInfo>*, 9> ShopConfig::BundleRowMaps() const {
    return {&shopBundles, &shopLimitedTime, &shopBeginner, &shopEquipment, &shopRune,
            &shopCostume, &shopPet,         &shopSubscription, &shopGrowth};
}

// Neither `enable` nor the sale window is tested, so a bundle whose sale has ended can still be
// resolved from its SKU.
const BundlePackageProductInfo* ShopConfig::FindBundlePackageProductInfoBySku(std::string_view sku) const {
    for (const OrderedMap<BundlePackageProductInfo>* rows : BundleRowMaps())
        if (const BundlePackageProductInfo* found = lookups::FindBySku(*rows, sku)) return found;
    return nullptr;
}

// Returns a copy, so changing it leaves the table alone. An unknown name gives a default row,
// which the caller cannot tell from a miss by a null test.
BundlePackageCategoryInfo ShopConfig::GetBundlePackageCategoryInfo(std::string_view category) const {
    const auto* found = categoriesByName_.Find(category);
    return found == nullptr ? BundlePackageCategoryInfo{} : **found;
}

std::vector<const BundlePackageProductInfo*> ShopConfig::GetRunePackageProductInfos() const {
    return EnabledBundlesWhere(shopBundles, [](const auto& bundle) { return TextContains(bundle.goodName, "Rune"); });
}

std::vector<const BundlePackageProductInfo*> ShopConfig::GetPetPackageProductInfos() const {
    return EnabledBundlesWhere(shopBundles, [](const auto& bundle) { return TextContains(bundle.goodName, "Pet"); });
}

std::vector<const BundlePackageProductInfo*> ShopConfig::GetAncientPackageProductInfos() const {
    return EnabledBundlesWhere(shopBundles, [](const auto& bundle) { return TextContains(bundle.sku, ANCIENT); });
}

std::vector<const BundlePackageProductInfo*> ShopConfig::GetAccessoryPackageProductInfos() const {
    return EnabledBundlesWhere(shopBundles, [](const auto& bundle) { return TextContains(bundle.sku, ACCESSORY); });
}

// Selects by SKU text alone: disabled bundles and those outside their window are included, in
// table order.
std::vector<const BundlePackageProductInfo*> ShopConfig::GetShopBlackFridayPackageProductInfos() const {
    std::vector<const BundlePackageProductInfo*> packs;
    for (const auto& [key, bundle] : shopBundles) {
        if (TextContains(bundle.sku, SHOP_BLACK_FRIDAY)) packs.push_back(&bundle);
    }
    return packs;
}

// Starts from all the sale's packs and removes those the player's record marks as sold out.
std::vector<const BundlePackageProductInfo*> ShopConfig::GetShopBlackFridayPackageProductInfos(
    const userdata::ShopBlackFridayData& saleRecord) const {
    std::vector<const BundlePackageProductInfo*> packs = GetShopBlackFridayPackageProductInfos();
    std::erase_if(packs, [&](const BundlePackageProductInfo* pack) {
        const auto record = std::find_if(saleRecord.packsData.begin(), saleRecord.packsData.end(),
                                         [&](const auto& data) { return data.productId == pack->productId; });
        // The first record with the pack's product id decides. A pack without any record stays in
        // the list.
        return record != saleRecord.packsData.end() && record->soldOut;
    });
    return packs;
}

const UnlockAllCharactersPackageProductInfo* ShopConfig::GetUnlockAllCharactersPackageProductInfo() const {
    return lookups::FirstRow(unlockAllCharactersPackage);
}

const FlashSaleOreRuneBundleProductInfo* ShopConfig::GetFlashSaleOreRuneBundleProductInfo() const {
    return lookups::FirstRow(flashSaleOreRuneBundle);
}

// Gives 0 for an unknown name, the same answer as for a category whose row key is "0".
int32_t ShopConfig::GetCategoryId(std::string_view category) const {
    const auto* id = categoryIds.Find(category);
    return id == nullptr ? 0 : *id;
}

// Lists SKUs from whole tables, disabled rows included, and removes no duplicates. `shopBundles`
// is appended first and then skipped by address in the loop over the bundle maps, so its rows are
// not listed twice.
std::vector<std::string> ShopConfig::ShowAllSkus() const {
    std::vector<std::string> skus;
    lookups::AppendSkus(lookups::AllRows(shopCrystal), skus);
    lookups::AppendSkus(lookups::AllRows(shopPack), skus);
    lookups::AppendSkus(lookups::AllRows(shopBundles), skus);
    // The tabs' bundles sold for crystals have no store product.
    for (const OrderedMap<BundlePackageProductInfo>* rows : BundleRowMaps())
        if (rows != &shopBundles)
            for (const BundlePackageProductInfo* row : lookups::AllRows(*rows))
                if (!row->sku.empty()) skus.push_back(row->GetFinalSku());
    lookups::AppendSkus(lookups::AllRows(unlockAllCharactersPackage), skus);
    lookups::AppendSkus(lookups::AllRows(flashSaleOreRuneBundle), skus);
    return skus;
}

}  // namespace config
