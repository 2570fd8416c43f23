#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/EventRows.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/liveevents/anniversary/FirstAnniversarySignals.h"
#include "features/liveevents/calendar/LoginCalendarPopup.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace platform::engine {
class ComponentFields;
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine
namespace ui {
class RewardReceiveView;
}

namespace features {

// A milestone on the quest bar: its position's number and its reward, its
// holder placed along the bar at the position's share of the chain.
class FirstAnniversaryQuestMilestoneView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/MilestoneView";

    platform::engine::ObjectHandle lb_count, rewardHolder;
    dungeon::ControlLinks links;

    // Makes its reward view; nothing without the binder's templates.
    void Make(const platform::inject::InjectionBinder& binder);
    // `barWidth`: the bar's width, along which the holder is placed.
    void Show(const config::MilestoneInfo& milestone, int32_t questCount, float barWidth);
    void Hide();

protected:
    void Awake() override;

private:
    ui::RewardReceiveView* rewardReceiveView = nullptr;
};

// The bar of quests done (the active quest's position less one, all of them
// once the chain is finished) with the milestones along it.
class FirstAnniversaryQuestProgressContainer final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/FirstAnniversaryQuestProgressContainer";

    // `mileStones` holds the holders, one milestone view each.
    platform::engine::ObjectHandle lb_count, progress, mileStones;
    dungeon::ControlLinks links;

    void UpdateData(const userdata::FirstAnniversaryQuestData& data);
    const std::vector<FirstAnniversaryQuestMilestoneView*>& MilestoneViews() const { return milestoneViews; }

protected:
    void OnViewAwake() override;

private:
    std::vector<FirstAnniversaryQuestMilestoneView*> milestoneViews;
};

// The strip of up to five quest rewards around the active quest (the two
// before it ticked, the two after it hidden), its description and progress,
// and the claim button; once the chain is finished, the time to the next
// day instead.
class FirstAnniversaryQuestRewardContainer final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/FirstAnniversaryQuestRewardContainer";
    static constexpr int kViews = 5;

    platform::engine::ObjectHandle table, lb_desc, btn_desc, btn_claim, lb_nextDay, sp_arrow;
    float delta = 160.0f;
    dungeon::ControlLinks links;

    // The current quest with up to two quests either side, in chain order;
    // empty without the current quest.
    static std::vector<userdata::QuestInfo> pickQuestInfos(const userdata::FirstAnniversaryQuestData& data, int32_t currentQuestId);
    void UpdateData(const userdata::FirstAnniversaryQuestData& data);
    void ClaimReward();
    const std::vector<ui::RewardReceiveView*>& RewardViews() const { return rewardReceiveViews; }
    // The strip's places, one a reward view, each with its number label.
    const std::vector<platform::engine::SceneObject*>& Cells() const { return cells; }

protected:
    void OnViewAwake() override;
    void Update(float deltaTime) override;

private:
    std::vector<platform::engine::SceneObject*> cells;
    std::vector<ui::RewardReceiveView*> rewardReceiveViews;
    std::vector<platform::engine::SceneObject*> labels;
    userdata::QuestInfo questInfo;
};

// The anniversary quest screen: the bar, the strip, the time left in the
// quest period and the time to the next day's chain.
class FirstAnniversaryQuestPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/FirstAnniversaryQuestPopup";

    platform::engine::ObjectHandle wg_progress, wg_reward, btn_close, lb_eventRemaining, lb_nextDay;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "FirstAnniversaryQuestPopup"; }
    void ExecuteBack() override { Hide(); }
    void Show();
    void UpdateData();
    FirstAnniversaryQuestProgressContainer* ProgressContainer() const { return progressContainer; }
    FirstAnniversaryQuestRewardContainer* RewardContainer() const { return rewardContainer; }

protected:
    void Update(float deltaTime) override;

private:
    void OnPopupAwake() override;

    FirstAnniversaryQuestProgressContainer* progressContainer = nullptr;
    FirstAnniversaryQuestRewardContainer* rewardContainer = nullptr;
    helpers::DateTime endTime;
};

// Redraws the quest screen when the chain or its progress changes.
class FirstAnniversaryQuestPopupMediator final
    : public LoginCalendarMediator<FirstAnniversaryQuestPopup, UpdateFirstAnniversaryQuestpopupSignal> {};

class ShowFirstAnniversaryQuestPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return FirstAnniversaryQuestPopup::kTemplatePath; }
    void Execute() override { GetInstance<FirstAnniversaryQuestPopup>().Show(); }
};

void RegisterFirstAnniversaryQuestComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
