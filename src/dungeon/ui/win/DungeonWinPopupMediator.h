#pragma once

#include "dungeon/ui/screen/ListeningMediator.h"
#include "dungeon/ui/win/DungeonWinPopup.h"

namespace dungeon {

// Hands the win popup the battle's services and passes it the lobby
// requests and the watch-video bonuses granted.
class DungeonWinPopupMediator final : public ListeningMediator<DungeonWinPopup> {
public:
    void OnRegister() override;
    // The popup is made once per battle scene and goes with it: removed with
    // the battle's context, it destroys its object too.
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;
};

}  // namespace dungeon
