#pragma once

#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/death/DeathScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The pause: the battle's time stays stopped until Continue (the button or
// the back key). Exit leaves through the battle mode's way out, after a
// confirmation in the modes that ask for one (No comes back here). The
// settings open over the battle and return here when they close. Without a
// confirmation or settings popup to open, the exit leaves at once and the
// settings button leaves the pause as it was, so the paused battle is never
// left without a way out.
class DungeonPausePopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonPausePopup";

    // Designer values.
    platform::engine::ObjectHandle btn_continue;
    platform::engine::ObjectHandle btn_exit;
    platform::engine::ObjectHandle btn_setting;
    ControlLinks links;

    void Show() { Open(); }
    void Continue();
    void Exit();
    void Setting();

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Continue(); }

private:
    void OnPopupAwake() override;
    void LeaveBattle();

    DeathScreenServices services;
};

}  // namespace dungeon
