#include "dungeon/ui/win/DungeonWinButtonX2.h"

#include <string>

#include "dungeon/ui/win/WinWidgets.h"

namespace dungeon {

void DungeonWinButtonX2::Multiple(int32_t multiple) { win_widgets::SetText(lb_multiple, "X" + std::to_string(multiple)); }

}  // namespace dungeon
