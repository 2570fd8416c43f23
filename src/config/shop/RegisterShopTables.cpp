#include "config/ConfigTables.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopVendorConfig.h"

namespace config {

void RegisterShopTables(TableTypes& types) {
    types.Add(ShopConfig::Type());
    types.Add(ShopVendorConfig::Type());
}

}  // namespace config
