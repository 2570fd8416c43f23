#pragma once

#include "config/registry/TableTypes.h"

namespace config {

// Registers the table classes of the battle folders (constants, heroes,
// monsters, dungeons).
void RegisterBattleTables(TableTypes& types);
// Registers the table classes of the economy folder.
void RegisterEconomyTables(TableTypes& types);
// Registers the table classes of the battle modes (dungeon folder).
void RegisterModeTables(TableTypes& types);

// Every table class of the game, by the registration functions above; built
// on first use and then only read.
const TableTypes& GameTableTypes();

}  // namespace config
