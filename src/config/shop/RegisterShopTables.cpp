/*
 * Registers the nine shop tables, pairing each table type with the function that checks its
 * content. The checks are passed as function addresses and do not run here.
 */
#include "config/ConfigTables.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopVendorConfig.h"
#include "config/shop/check/ShopContentRules.h"

namespace config {

// No config object is needed, because each Type() is called on the class. The pairing is by hand,
// so a new table needs its own line with the matching check.
void RegisterShopTables(TableTypes& types) {
    types.Add(ShopConfig::Type(), &CheckShop);
    types.Add(ShopVendorConfig::Type(), &CheckVendor);
    types.Add(ShopNewLevelUpPackageConfig::Type(), &CheckLevelUpPackages);
    types.Add(ShopNewSubscribePackageConfig::Type(), &CheckSubscriptions);
    types.Add(ShopDoubleExpPackageConfig::Type(), &CheckDoubleExpPackages);
    types.Add(FirstTimePurchaseConfig::Type(), &CheckFirstTopUps);
    types.Add(PiggyBankConfig::Type(), &CheckPiggyBanks);
    types.Add(FlashSaleEventConfig::Type(), &CheckFlashSale);
    types.Add(ShopBlackFridayConfig::Type(), &CheckSeasonalSale);
}

}  // namespace config
