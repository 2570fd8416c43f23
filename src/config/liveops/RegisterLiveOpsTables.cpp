#include "config/ConfigTables.h"

namespace config {

void RegisterLiveOpsTables(TableTypes& types) {}

}  // namespace config
