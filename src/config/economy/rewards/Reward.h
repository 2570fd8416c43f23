#pragma once

#include <cstdint>
#include <string>

#include "config/registry/TableMaps.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A plain reward row: several rows may share one reward set id.
struct Reward {
    int32_t rewardId = 0;
    // An ItemType member name.
    std::string itemType;
    // The configuration id of the item.
    int32_t itemId = 0;
    int32_t quantity = 0;

    static const FieldTable<Reward>& JsonFields();

    // An unknown name throws core::FormatError.
    userdata::ItemType ItemTypeValue() const;
};

}  // namespace config
