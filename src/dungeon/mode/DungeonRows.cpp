/*
 * Looks a dungeon up by id in the dungeon table and hands out the found row as an IDungeonInfo,
 * without copying it. The throwing lookup runs the plain one and turns its false into an error
 * naming the id.
 */
#include "dungeon/mode/DungeonRows.h"

#include <fmt/format.h>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "platform/Error.h"

namespace dungeon {

bool FindDungeonRow(const config::DungeonConfig& table, int32_t id, const config::IDungeonInfo*& di) {
    const config::Dungeon* row = table.GetDungeonInfo(id);
    if (!row) return false;
    di = row;
    return true;
}

const config::IDungeonInfo& RequiredDungeonRow(const config::DungeonConfig& table, int32_t id) {
    const config::IDungeonInfo* row = nullptr;
    if (!FindDungeonRow(table, id, row)) throw platform::Error(fmt::format("The dungeon table has no dungeon {0}", id));
    return *row;
}

}  // namespace dungeon
