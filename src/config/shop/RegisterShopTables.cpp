#include "config/ConfigTables.h"

namespace config {

void RegisterShopTables(TableTypes& types) {}

}  // namespace config
