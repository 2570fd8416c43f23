#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/EventRows.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/liveevents/calendar/AnniversaryButtonNotify.h"
#include "features/liveevents/calendar/LoginCalendarPopup.h"
#include "features/liveevents/xmas/XmasRewardCard.h"
#include "features/liveevents/xmas/XmasWarSignals.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "platform/inject/View.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct XmasWarData;
}

namespace features {

// Turns a battle's result into war points for the first quest of its kind,
// mode and difficulty (none: nothing): the units go to the quest's count, the
// points to the total. Nothing is sent or saved.
class UpdateXmasWarQuestProgressCmd final : public platform::inject::Command<UpdateXmasWarQuestProgressParameters> {
public:
    explicit UpdateXmasWarQuestProgressCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(UpdateXmasWarQuestProgressParameters Parameters) override;

    // Tower quests: the bonus units times the factor, raised to a whole number
    // in single precision, times the base points of the units; others: the
    // base points of the units and the bonus truncated.
    static int32_t CalculatePoint(const config::XmasWarQuest& quest, const UpdateXmasWarQuestProgressParameters& parameters);
    static int32_t CalculateTowerPoint(const config::XmasWarQuest& quest, const UpdateXmasWarQuestProgressParameters& parameters);

private:
    const platform::inject::InjectionBinder& binder;
};

// Claims a milestone once the total reaches it, while the switchboard lets
// the war be claimed: a claimed one is refused with
// "XMAS_WAR_MILESTONE_CLAIMED", one without a row silently, one above the
// total with "XMAS_WAR_NOT_ENOUGH_POINT". The claim is recorded before the
// reward is granted with its popup; nothing is saved by the command.
class ClaimXmasWarMilestoneCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ClaimXmasWarMilestoneCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(int32_t milestoneId) override;

private:
    void Tooltip(const char* key) const;

    const platform::inject::InjectionBinder& binder;
};

// A milestone: its threshold and reward, a tick once claimed, the glow while
// claimable; the next one above the total stays tappable (its tap tells that
// points are missing), later ones are masked.
class XmasWarMilestoneView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/XmasWarMilestoneView";

    platform::engine::ObjectHandle container, lbPoint, mask, mask2, tick, pointContainer, collider;
    dungeon::ControlLinks links;

    void Show(const config::XmasWarMilestone& shown, bool isNext);
    void Hide();
    bool IsClaimed() const;
    // Not claimed, within the total, and the switchboard lets the war be
    // claimed.
    bool IsClaimable() const;
    bool IsTappable() const;
    bool IsGlowing() const { return card.IsGlowing(); }

protected:
    void OnViewAwake() override;

private:
    void Claim();
    const userdata::XmasWarData* Record() const;

    XmasRewardCard card;
    config::XmasWarMilestone milestone;
};

// A line of the explanation: what earns points and how many.
class XmasWarQuestView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/XmasWarQuestView";

    platform::engine::ObjectHandle lbName, lbPoint;
    dungeon::ControlLinks links;

    void Show(const config::XmasWarDesc& row);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

// The war's popup: the total, a view per milestone in id order and the lines
// of the explanation.
class XmasWarPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/XmasWarPopup";

    platform::engine::ObjectHandle lbPoint, milestoneContainer, questContainer, btnClose;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "XmasWarPopup"; }
    void ExecuteBack() override { Hide(); }
    void Show();
    void UpdateData();
    void UpdateMilestone();
    void UpdateQuestDesc();
    const std::vector<XmasWarMilestoneView*>& Milestones() const { return milestoneViews; }

private:
    void OnPopupAwake() override;

    std::vector<XmasWarMilestoneView*> milestoneViews;
    std::vector<XmasWarQuestView*> questViews;
};

// Redraws the popup after each claim.
class XmasWarPopupMediator final : public LoginCalendarMediator<XmasWarPopup, OnClaimXmasWarMilestoneSuccessSignal> {};

class ShowXmasWarPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return XmasWarPopup::kTemplatePath; }
    void Execute() override { GetInstance<XmasWarPopup>().Show(); }
};

// The war button's mark: a milestone can be claimed. The button wears the
// anniversary glow, as the seasonal calendars' buttons do.
class MainSceneXmasWarNotify final : public AnniversaryButtonNotify {
public:
    bool IsNotify() override;
};

void RegisterXmasWarComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
