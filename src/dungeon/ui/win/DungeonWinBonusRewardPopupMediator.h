#pragma once

#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"

namespace dungeon {

// Hands the double-reward popup the battle's services and closes it when the
// doubled rewards have been granted.
class DungeonWinBonusRewardPopupMediator final : public ListeningMediator<DungeonWinBonusRewardPopup> {
public:
    void OnRegister() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
