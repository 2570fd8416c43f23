#pragma once

#include <cstdint>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "helpers/views/SimpleWraptContentRowView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/ItemInfo.h"

namespace platform::engine {
class ComponentFields;
}

namespace ui {

// The base of a quest list's row (achievements, daily quests, the campaign):
// it draws the row from what the derived row answers about its quest.
class AbsQuestRowView : public helpers::SimpleWraptContentRowView {
public:
    static constexpr float kIconHeight = 82.0f;
    static constexpr float kSkillPointIconHeight = 40.0f;
    static constexpr float kSkillPointIconLift = 5.0f;

    platform::engine::ObjectHandle lb_desc1, lb_desc2, lb_progress, lb_rewardQuantity, ProgressBar, sp_icon, sp_rewardIcon,
        wg_claimed, btn_claim, wg_reward;
    dungeon::ControlLinks links;

    using helpers::SimpleWraptContentRowView::Show;
    // Draws the row; each derived row calls it once it is filled.
    void Show();
    void Hide() override;

protected:
    virtual void ClickClaim(platform::engine::SceneObject* clicked) = 0;
    virtual bool HasClaimed() = 0;
    virtual bool CanClaim() = 0;
    virtual int32_t QuestRequire() = 0;
    virtual int32_t CurProgress() = 0;
    virtual userdata::ItemInfo RewardItemInfo() = 0;
    virtual std::string AchivementIcon() = 0;
    virtual std::string QuestName() = 0;
    virtual std::string QuestDesc() = 0;
    // A claimed row hides its reward block and its progress bar unless the
    // derived row says otherwise.
    virtual bool DisableRewardWhenComplete() { return true; }
    virtual bool DisableProgressWhenComplete() { return true; }

    void Awake() override;
};

// Ties a row's parts to the paths its template names under their own field
// names.
void LinkQuestRowParts(AbsQuestRowView& row, const platform::engine::ComponentFields& fields);

}  // namespace ui
