#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace config {
class ConfigManager;
struct IProductInfo;
struct CharacterSelectionElementInfo;
}  // namespace config

namespace features {

// The kinds of store product, in the order a purchased SKU is matched
// against their tables: the first that knows the SKU takes it.
enum class PurchaseFamily {
    DemonPass,
    UnlockAllCharacters,
    FlashSaleOreRuneBundle,
    CrystalProduct,
    BundlePackage,
    FirstTopUp,
    LevelUpPackage,
    SubscriptionPackage,
    Hero,
    PiggyBank,
    DoubleExpPackage,
    FlashSaleItem,
    EventTokenProduct,
    SeasonalSaleItem,
};

std::string_view PurchaseFamilyName(PurchaseFamily family);

// The row a final SKU matched. `product` is the family's row type (null
// for heroes, whose row is `hero`); both stay valid while `table` is held.
struct PurchaseMatch {
    PurchaseFamily family;
    // The table price in US dollars: what the hero's real-money total grows by.
    double price = 0;
    const config::IProductInfo* product = nullptr;
    const config::CharacterSelectionElementInfo* hero = nullptr;
    std::shared_ptr<const void> table;
};

// The first family whose table knows the final SKU; none for a SKU no
// family sells.
std::optional<PurchaseMatch> FindPurchaseFamily(config::ConfigManager& tables, std::string_view sku);

}  // namespace features
