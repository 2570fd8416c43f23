#pragma once

#include "dungeon/ui/screen/BossNamePopup.h"
#include "dungeon/ui/screen/ListeningMediator.h"

namespace dungeon {

// Hides the boss-name banner when the boss's entrance ends.
class BossNamePopupMediator final : public ListeningMediator<BossNamePopup> {
public:
    void OnRegister() override;
};

}  // namespace dungeon
