#pragma once

namespace dungeon {

// What the raid hands its win popup and its companion spawn inside the
// battle scene; the raid feature defines their fields.
struct RaidWinParameter;
struct SpawnRaidCompanionParameter;

}  // namespace dungeon
