#pragma once

#include "dungeon/ui/win/DungeonWinPopup.h"
#include "dungeon/ui/win/WinPopupMediator.h"

namespace dungeon {

// Passes the win popup the lobby requests and the watch-video bonuses
// granted.
class DungeonWinPopupMediator final : public WinPopupMediator<DungeonWinPopup> {
public:
    void OnRegister() override;
};

}  // namespace dungeon
