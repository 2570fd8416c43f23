#pragma once

#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"
#include "dungeon/ui/win/WinPopupMediator.h"

namespace dungeon {

// Closes the double-reward popup when the doubled rewards have been
// granted.
class DungeonWinBonusRewardPopupMediator final : public WinPopupMediator<DungeonWinBonusRewardPopup> {
public:
    void OnRegister() override;
};

}  // namespace dungeon
