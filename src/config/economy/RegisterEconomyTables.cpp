#include "config/ConfigTables.h"
#include "config/economy/JsonEquipmentDropConfig.h"

namespace config {

void RegisterEconomyTables(TableTypes& types) {
    types.Add(JsonEquipmentDropConfig::Type());
    types.Add(EquipmentGenerationConfigChar2::Type());
    types.Add(EquipmentGenerationConfigChar3::Type());
    types.Add(EquipmentGenerationConfigChar4::Type());
    types.Add(EquipmentGenerationConfigChar5::Type());
    types.Add(JsonCosmeticEquipmentDropConfig::Type());
}

}  // namespace config
