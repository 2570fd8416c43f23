#pragma once

#include <functional>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/rewards/RewardSignals.h"

namespace platform::ui {
class AtlasLibrary;
}

namespace ui {

// The popup that shows one received item, or announces a skill or a game
// mode that has opened. A tap on the backdrop or the back key closes it and
// runs the callback of the last show.
class RewardReceivePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Popups/RewardReceivePopup";
    static constexpr float kSkillIconWidth = 100.0f;
    static constexpr float kModeIconHeight = 33.0f;
    static constexpr float kModeBackgroundHeight = 80.0f;

    platform::engine::ObjectHandle lb_desc;
    platform::engine::ObjectHandle lb_tier;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle sp_quality;
    platform::engine::ObjectHandle bg_iconSkill;
    platform::engine::ObjectHandle sp_iconSkill;
    platform::engine::ObjectHandle PlayTween;
    platform::engine::ObjectHandle wgItemReward;
    platform::engine::ObjectHandle wgSkillUnlock;
    platform::engine::ObjectHandle wg_tier;
    platform::engine::ObjectHandle btn_mask;
    platform::engine::ObjectHandle sp_bg;
    dungeon::ControlLinks links;
    // Where an announced icon is found when the icon's own atlas lacks it
    // (the skills' icons have an atlas of their own); none keeps the
    // template's atlas.
    const platform::ui::AtlasLibrary* atlases = nullptr;

    // The item layout.
    void Show(const RewardItem& itemInfo, std::function<void()> onHide);
    // The skill layout.
    void ShowUnlockSkill(const UnlockedSkill& skill, std::function<void()> onHide);
    // The skill layout, for a game mode or feature.
    void NofityUnlockBloodyTower(const ShowNotifyUnlockNewFeatureParameter& parameter);
    // Closes the popup, then runs the kept callback.
    void HidePopup();
    void UpdateData(const userdata::ItemInfo& itemInfo);
    // Redraws the icon a tick later, with the atlas it was just given.
    void ForceUpdateIcon();

    bool EnableBack() const override { return true; }
    void ExecuteBack() override { HidePopup(); }

private:
    void OnPopupAwake() override;
    void ShowLayout(bool itemLayout, std::function<void()> hidden);
    void SetAnnouncedIcon(const std::string& spriteName);

    std::function<void()> onHide;
};

}  // namespace ui
