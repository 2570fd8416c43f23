#pragma once

#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/win/DungeonWinBonusRewardPopup.h"

namespace dungeon {

// Hands the double-reward popup the battle's services and closes it when the
// doubled rewards have been granted.
class DungeonWinBonusRewardPopupMediator final : public ListeningMediator<DungeonWinBonusRewardPopup> {
public:
    void OnRegister() override;
    // The popup is made once per battle scene and goes with it: removed with
    // the battle's context, it destroys its object too.
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
