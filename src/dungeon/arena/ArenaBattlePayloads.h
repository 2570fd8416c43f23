#pragma once

namespace dungeon {

// What the arena's start logic hands the opponent-info popup and the rune
// selection inside the battle scene; the arena feature defines their fields.
struct ShowArenaOpponentInfoPopupParameter;
struct SelectArenaRuneParameter;

}  // namespace dungeon
