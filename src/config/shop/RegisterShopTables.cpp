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

namespace config {

void RegisterShopTables(TableTypes& types) {
    types.Add(ShopConfig::Type());
    types.Add(ShopVendorConfig::Type());
    types.Add(ShopNewLevelUpPackageConfig::Type());
    types.Add(ShopNewSubscribePackageConfig::Type());
    types.Add(ShopDoubleExpPackageConfig::Type());
    types.Add(FirstTimePurchaseConfig::Type());
    types.Add(PiggyBankConfig::Type());
    types.Add(FlashSaleEventConfig::Type());
    types.Add(ShopBlackFridayConfig::Type());
}

}  // namespace config
