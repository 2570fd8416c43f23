#pragma once

#include <string>

#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/ui/popup/BasePopup.h"

namespace dungeon {

// The battle's popups (made from their templates under "GUIPrefabs/Dungeon/").
// Each keeps what it was last asked to show and opens its object; their
// widgets come with the battle HUD's screens. They close through their own
// buttons and signals, not the back key, unless one says otherwise.
class DungeonPopupView : public BasePopup {
public:
    int ShowCount() const { return showCount; }
    bool EnableBack() const override { return false; }

protected:
    // Counts the showing and switches the popup's object on.
    void Open();

private:
    int showCount = 0;
};

}  // namespace dungeon
