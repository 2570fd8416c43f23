#pragma once

#include <cstdint>

namespace config {
class DungeonConfig;
struct IDungeonInfo;
}  // namespace config

namespace dungeon {

// The dungeon table's row of the id, for the modes that play its dungeons:
// false, `di` untouched, when there is none.
bool FindDungeonRow(const config::DungeonConfig& table, int32_t id, const config::IDungeonInfo*& di);
// The same, throwing platform::Error "The dungeon table has no dungeon {0}"
// when there is none.
const config::IDungeonInfo& RequiredDungeonRow(const config::DungeonConfig& table, int32_t id);

}  // namespace dungeon
