#pragma once

namespace dungeon {

// A dead player's corpse lying on a node, as the corpse popup and the
// corpse spawn receive it; the player-corpse feature defines its fields.
struct PlayerCorpseData;

}  // namespace dungeon
