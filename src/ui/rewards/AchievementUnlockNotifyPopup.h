#pragma once

#include <functional>
#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/rewards/RewardSignals.h"

namespace ui {

class QuestUnlockNotifyManager;

// A quest notice over the current screen: its icon and text play their
// tween, then the notice closes itself and the queue goes on. Closed by
// anything else (a scene change), it lets the queue start again with the
// next notice. The back key passes it by.
class AchievementUnlockNotifyPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/AchievementUnlockNotifyPopup";
    static constexpr float kIconHeight = 77.0f;

    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_text;
    platform::engine::ObjectHandle PlayTween;
    dungeon::ControlLinks links;

    void Show(QuestUnlockNotifyParameter parameter, std::function<void()> onContinue);
    bool EnableBack() const override { return false; }
    // Kept off the popup stack, so the screen below stays the topmost and
    // takes the back key while the notice plays.
    bool AddToListShow() const override { return false; }

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void Played();

    std::function<void()> onContinue;
    std::shared_ptr<QuestUnlockNotifyManager> notices;
    bool ending = false;
};

}  // namespace ui
