/*
 * Maps the inventory expansion constants to their JSON keys and supplies the table type and field
 * table of the config that holds them.
 */
#include "config/economy/equipment/InventoryExpandConfig.h"

#include "config/registry/MakeTableType.h"

namespace config {

const FieldTable<InventoryExpandInfo>& InventoryExpandInfo::JsonFields() {
    using S = InventoryExpandInfo;
    // The table stores member pointers, not values, so one shared copy serves every
    // InventoryExpandInfo.
    static const auto fields = FieldTable<S>("InventoryExpandInfo")
                                   .Field("defaultNumOfSlot", &S::defaultNumOfSlot)
                                   .Field("slotIncreasePerLevel", &S::slotIncreasePerLevel)
                                   .Field("maxExpandLevel", &S::maxExpandLevel)
                                   .Field("crystalPerLevel", &S::crystalPerLevel);
    return fields;
}

const TableType& InventoryExpandConfig::Type() {
    static const TableType type = MakeTableType<InventoryExpandConfig>("InventoryExpandConfig");
    return type;
}

const FieldTable<InventoryExpandConfig>& InventoryExpandConfig::JsonFields() {
    // The config reads one nested object under the key "constant", not a dictionary of rows.
    static const auto fields =
        FieldTable<InventoryExpandConfig>("InventoryExpandConfig").Field("constant", &InventoryExpandConfig::constant);
    return fields;
}

}  // namespace config
