#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/check/ContentRules.h"
#include "userdata/records/ItemInfo.h"

// Whether the ids a reward or offer row names exist: random equipment,
// random runes and pets, and crafting materials, each in its own table.
namespace config {

// A finding "<where>: random equipment 12 does not exist" (and the like)
// when the id names no row; kinds without ids pass.
void ExpectItemExists(Findings& findings, const std::string& where, userdata::ItemType type, int32_t value,
                      ConfigManager& configs);
// The same for an ItemType member name; a name that names no member is a
// finding of its own.
void ExpectItemExists(Findings& findings, const std::string& where, std::string_view typeName, int32_t value,
                      ConfigManager& configs);

}  // namespace config
