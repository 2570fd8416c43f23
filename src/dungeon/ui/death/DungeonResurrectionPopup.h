#pragma once

#include <cstdint>

#include "dungeon/ui/DungeonPopups.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/death/DeathScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The offer to rise again after the hero fell: the price in video points and
// the points the hero holds. Paying hides the offer and revives the hero;
// giving up (the exit button or the back key) asks for a confirmation first
// (without a confirmation popup it gives up at once, so the player is never
// held at the offer) and then loses the run. The text grows in and then fades in, timed by the
// hero's death settings.
class DungeonResurrectionPopup final : public DungeonPopupView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/DungeonResurrectionPopup";

    // Designer values.
    platform::engine::ObjectHandle lb_cost;
    platform::engine::ObjectHandle btn_exit;
    platform::engine::ObjectHandle btn_resurrection;
    platform::engine::ObjectHandle TweenHeight;
    platform::engine::ObjectHandle TweenAlpha;
    platform::engine::ObjectHandle lb_point;
    ControlLinks links;

    void Show();
    void ClickResurrection();
    void Exit();

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Exit(); }

    // The hero's video points when the popup was made.
    int32_t CurrentVod() const { return currentVod; }

private:
    void OnPopupAwake() override;
    void PlayEntrance();
    void GiveUp();

    DeathScreenServices services;
    int32_t currentVod = 0;
};

}  // namespace dungeon
