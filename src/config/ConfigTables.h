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
// Registers the table classes of the shop folder (products and packages).
void RegisterShopTables(TableTypes& types);
// Registers the table classes of the live-ops folder (events, quests,
// rewards and the small service tables).
void RegisterLiveOpsTables(TableTypes& types);

// Every table class of the game, by the registration functions above; built
// on first use and then only read.
const TableTypes& GameTableTypes();

}  // namespace config
