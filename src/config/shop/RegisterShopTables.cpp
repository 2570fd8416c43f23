#include "config/ConfigTables.h"
#include "config/shop/ShopConfig.h"

namespace config {

void RegisterShopTables(TableTypes& types) {
    types.Add(ShopConfig::Type());
}

}  // namespace config
