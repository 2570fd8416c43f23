#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/EventRows.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/calendar/LoginCalendarPopup.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/liveevents/xmas/XmasOnlineSignals.h"
#include "features/liveevents/xmas/XmasRewardCard.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Command.h"
#include "platform/inject/View.h"
#include "ui/badges/AbsButtonNofity.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
class MainCharacterData;
struct XmasOnlineData;
}  // namespace userdata

namespace features {

// Arms the hero's countdown with the wait of today's next gift in the bracket
// the record was started in (minutes as whole seconds); with today's gifts all
// claimed, or no row for the next one, the countdown is left as it is.
class ValidateXmasOnlineTimeCmd final : public platform::inject::Command<userdata::MainCharacterData*> {
public:
    explicit ValidateXmasOnlineTimeCmd(const platform::inject::InjectionBinder& binder) : sources(EventSources::Of(binder)) {}
    explicit ValidateXmasOnlineTimeCmd(EventSources sources) : sources(std::move(sources)) {}
    void Execute(userdata::MainCharacterData* hero) override;

private:
    EventSources sources;
};

// The tap on the current gift. While the switchboard lets the gifts be
// claimed and the countdown has run out, the gift is recorded, granted
// ("Reward.XmasOnline", with the popup) and the countdown armed with the next
// gift's wait; otherwise a tooltip tells that today's gifts are all claimed
// or that the gift is not ready, and nothing changes.
class CheckClaimXmasOnlineCmd final : public platform::inject::Command<> {
public:
    explicit CheckClaimXmasOnlineCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;
    // Grants the gift of that order of the record's bracket; false without a
    // row.
    bool AddReward(const userdata::XmasOnlineData& record, int32_t order) const;
    // "Feature.OnlineGift" with the hero's level; a failure is logged.
    void SendMetric(const userdata::MainCharacterData& hero, int32_t mile) const;

private:
    void Tooltip(const char* key) const;

    const platform::inject::InjectionBinder& binder;
};

// The countdown as the gifts read it: whole seconds, ready below 1.
int32_t XmasOnlineSecondsLeft(const userdata::XmasOnlineData& record);
// "XMAS_ONLINE_TIME" with the minutes part and the seconds part of the wait.
std::string XmasOnlineTimeText(int32_t seconds);

// A gift of the day: its item, the wait while it is the current gift, a tick
// once claimed, masked while it is not the current one.
class XmasOnlineGiftView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/XmasOnlineGiftView";

    platform::engine::ObjectHandle container, lbTime, mask, mask2, tick, pointContainer, collider;
    dungeon::ControlLinks links;

    void Show(const config::OnlineRewardInfo& row);
    void Refresh();
    void Hide();
    bool IsClaimed() const;
    bool IsCurrentGift() const;
    // The current gift, ready, while the switchboard lets gifts be claimed.
    bool IsClaimable() const;
    bool IsTappable() const;
    bool IsGlowing() const { return card.IsGlowing(); }
    const config::OnlineRewardInfo& RewardInfo() const { return rewardInfo; }

protected:
    void OnViewAwake() override;
    void Update(float deltaTime) override;

private:
    void Claim();
    const userdata::XmasOnlineData* Record() const;

    XmasRewardCard card;
    config::OnlineRewardInfo rewardInfo;
    bool isRefreshed = false;
};

// The online gifts of the day, a card each, from the bracket the record was
// started in.
class XmasOnlinePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/XmasOnlinePopup";

    platform::engine::ObjectHandle lb_title, giftContainer, btnClose;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "XmasOnlinePopup"; }
    void ExecuteBack() override { Hide(); }
    void Show();
    void Refresh();
    // What the mediator runs after a claim.
    void UpdateData() { Refresh(); }
    const std::vector<XmasOnlineGiftView*>& Gifts() const { return giftViews; }

private:
    void OnPopupAwake() override;

    std::vector<XmasOnlineGiftView*> giftViews;
};

class XmasOnlinePopupMediator final : public LoginCalendarMediator<XmasOnlinePopup, OnClaimXmasOnlineRewardSuccessSignal> {};

class ShowXmasOnlinePopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return XmasOnlinePopup::kTemplatePath; }
    void Execute() override { GetInstance<XmasOnlinePopup>().Show(); }
};

// The online button's mark and label: the mark while the current gift can be
// claimed; the label the time to the next day once today's gifts are all
// claimed, "XMAS_ONLINE_CLAIMABLE" when the countdown has run out, else the
// wait.
class MainSceneXmasOnlineNotify final : public ui::AbsButtonNofity {
public:
    platform::engine::ObjectHandle fxContainer, content;

    bool IsNotify() override;
    void CheckIconNotify() override;
    void UpdateLabel();

protected:
    void OnViewAwake() override;
    void onEnable() override { UpdateLabel(); }
};

void RegisterXmasOnlineComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
