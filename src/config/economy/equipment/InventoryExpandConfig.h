#pragma once

#include <cstdint>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The size of the equipment inventory and the price of expanding it; a key
// missing from the text keeps its default.
struct InventoryExpandInfo {
    int32_t defaultNumOfSlot = 30;
    int32_t slotIncreasePerLevel = 10;
    int32_t maxExpandLevel = 20;
    // Crystals paid for one expansion level.
    int32_t crystalPerLevel = 100;

    static const FieldTable<InventoryExpandInfo>& JsonFields();
};

class InventoryExpandConfig : public IConfig {
public:
    InventoryExpandInfo constant;

    static const TableType& Type();
    static const FieldTable<InventoryExpandConfig>& JsonFields();
};

}  // namespace config
