#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/liveevents/calendar/AnniversaryButtonNotify.h"
#include "features/liveevents/calendar/LoginCalendarPopup.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/calendar/ILoginDayLogic.h"
#include "features/liveevents/calendar/LoginCalendarRecord.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/liveevents/xmas/XmasLoginSignals.h"
#include "helpers/DateTime.h"
#include "platform/inject/AbsBindingConfig.h"
#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace dungeon {
class HeroInventory;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace services {
class Metric;
}

namespace features {

// A day card of the Christmas calendar, under the switchboard's answers.
class XmasLoginDayLogic final : public LoginCalendarDayLogic<userdata::XmasLoginData, XmasEventUtilities> {
public:
    using LoginCalendarDayLogic::LoginCalendarDayLogic;
};

// What the Christmas calendar's claim uses.
struct XmasLoginServices {
    std::shared_ptr<const XmasEventUtilities> switchboard;
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::shared_ptr<OnClaimXmasLoginRewardSuccessSignal> onClaimed;
    std::shared_ptr<services::Metric> metric;
    EventSources sources;

    static XmasLoginServices Of(const platform::inject::InjectionBinder& binder);
    // Grants the day's reward of the hero's bracket ("Reward.XmasLogin",
    // with the popup; equipment as random equipment cards); false without a
    // row.
    bool GrantDay(const userdata::XmasLoginData& data, int32_t day) const;
};

// Claims a day of the Christmas calendar: only the next day in order while
// the switchboard lets the calendar be claimed, and only with a reward row
// in the hero's bracket; anything else is logged and changes nothing.
class ClaimXmasLoginRewardCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ClaimXmasLoginRewardCmd(const platform::inject::InjectionBinder& binder);
    explicit ClaimXmasLoginRewardCmd(XmasLoginServices services) : services(std::move(services)) {}
    void Execute(int32_t day) override;

private:
    XmasLoginServices services;
};

// The Christmas calendar: a card a day of the level-1 sheet, showing the
// bracket the record was started in, and the time left in the period.
class XmasLoginPopup final : public LoginCalendarPopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Event/XmasLoginPopup";
    static constexpr const char* kDayTemplatePath = "GUIPrefabs/Event/FirstAnniversaryLoginDayView";

    std::string_view TypeName() const override { return "XmasLoginPopup"; }

protected:
    // The calendar's glow.
    std::optional<int> OpeningEffect() const override;
    const char* DayTemplatePath() const override { return kDayTemplatePath; }
    int32_t DayCount(const platform::inject::InjectionBinder& binder) const override;
    std::unique_ptr<ILoginDayLogic> MakeDayLogic(const platform::inject::InjectionBinder& binder) const override;
    std::string Title(const platform::inject::InjectionBinder& binder) const override;
    std::vector<config::LoginRewardInfo> Rows(const platform::inject::InjectionBinder& binder) const override;
    std::optional<helpers::DateTime> PeriodEnd(const platform::inject::InjectionBinder& binder) const override;
};

class XmasLoginPopupMediator final : public LoginCalendarMediator<XmasLoginPopup, OnClaimXmasLoginRewardSuccessSignal> {};

class ShowXmasLoginPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return XmasLoginPopup::kTemplatePath; }
    void Execute() override { GetInstance<XmasLoginPopup>().Show(); }
};

// The mark on the Christmas login button: a day can be claimed.
class MainSceneXmasLoginNotify final : public AnniversaryButtonNotify {
public:
    bool IsNotify() override;
};

// The Christmas event's bindings: the switchboard of this release and the
// signals, commands and mediators of the calendar, the online gifts and the
// war.
class XmasBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

void RegisterXmasLoginComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
