/*
 * Writes the multiplier label, replacing its whole text: 2 gives "X2".
 */
#include "dungeon/ui/win/DungeonWinButtonX2.h"
#include "platform/ui/Parts.h"

#include <string>


namespace dungeon {

void DungeonWinButtonX2::Multiple(int32_t multiple) { platform::ui::parts::SetText(lb_multiple, "X" + std::to_string(multiple)); }

}  // namespace dungeon
